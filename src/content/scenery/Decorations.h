#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Stage.h"

#include <string_view>

namespace Scenery {

/// A cord that hangs between two poles.
struct Garland {
    /// The feet of the poles.
    Vec3 from, to;
    float height = 4;
    float sag = 0.6f;
    /// How many times it is hung, with a pole between each two.
    int spans = 1;
    bool poles = true;
};

void AddBunting(Stage& stage, const Garland& garland);
void AddStringLights(Stage& stage, const Garland& garland);
/// Round paper lanterns.
void AddLanterns(Stage& stage, const Garland& garland);

/// On a pole 4.5 tall, waving towards +x.
void AddFlag(Stage& stage, const Spot& spot, Color color = Colors::kRed);
/// A swaying bunch tied to the ground, 3.8 tall.
void AddBalloons(Stage& stage, const Spot& spot);

struct Arch {
    Spot spot;
    /// Between the posts, and up to the banner's lower edge.
    float width = 10, height = 4.5f;
    /// In capitals.
    std::string_view text = "FINISH";
    Color color = Colors::kRed;
};

void AddBannerArch(Stage& stage, const Arch& arch);

struct FinishLine {
    /// On the floor. The line runs along x.
    Vec3 center;
    float width = 10, depth = 1.4f;
};

void AddFinishLine(Stage& stage, const FinishLine& line);

}
