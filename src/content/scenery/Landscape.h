#pragma once

#include "content/scenery/Stage.h"

#include <optional>

namespace Scenery {

enum class Relief { Hills, Mountains };

/// A ring of high ground, two ranks deep.
struct Skyline {
    Vec3 center;
    /// To the foot of the nearer rank. Keep it well inside the sky's `fogEnd`, as seen from the camera.
    float radius = 70;
    Relief relief = Relief::Hills;
    /// Of the farther rank.
    float height = 18;
    /// Green hills and blue snow-capped mountains unless given.
    std::optional<Color> color;
};

void AddSkyline(Stage& stage, const Skyline& skyline = {});

/// Clouds that drift round the centre.
struct Clouds {
    Vec3 center;
    /// The ring that they are spread over, and their heights above the centre.
    float innerRadius = 90, outerRadius = 130;
    float low = 20, high = 44;
    int count = 20;
    /// At 1 a cloud is about 18 wide.
    float scale = 1;
    /// They ignore light and fog, so tint them for dusk and night.
    Color color = kWhite;
};

void AddClouds(Stage& stage, const Clouds& clouds = {});

/// All that surrounds a playing field in summer: meadow, trees, bushes, flowers, hills and clouds.
struct Countryside {
    /// Kept clear.
    Rect field;
    float height = 0;
    /// Left open in the meadow.
    std::optional<Rect> hole;
    /// Multiplies the number of plants.
    float density = 1;
    Color clouds = kWhite;
};

/// It scatters, so call it after placing all else.
void AddCountryside(Stage& stage, const Countryside& countryside);

}
