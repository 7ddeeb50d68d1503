#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Stage.h"

#include <optional>

namespace Scenery {

/// Ground out to the horizon: grass, or with another colour snow or desert.
struct Meadow {
    /// It lies a hair below this, so that a floor at the same height covers it.
    Vec3 center;
    Color color = Palette::kGrass;
    /// Left open, for a pit or a pond.
    std::optional<Rect> hole;
    /// How far from the centre it has patches of other tones.
    float patchRadius = 60;
};

void AddMeadow(Stage& stage, const Meadow& meadow = {});

/// Trodden sand with a soft, uneven edge just outside `area`. Scatters keep off it.
struct Path {
    Rect area;
    float height = 0;
    Color color = Palette::kSand;
};

void AddPath(Stage& stage, const Path& path);

/// Farmland with hedges and copses, to be seen from high above.
struct Patchwork {
    Vec3 center{0, -40, 0};
    float fieldSize = 14;
    /// Along each side.
    int fields = 24;
};

void AddPatchwork(Stage& stage, const Patchwork& patchwork = {});

}
