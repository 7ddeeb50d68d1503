#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace MiniGame::SugarHoneycomb {

using Line = std::vector<Vec2>;

inline constexpr float kCandyRadius = 2.55f;
/// No design reaches further from the middle.
inline constexpr float kDesignRadius = 2.1f;

/// What is stamped into a candy. Its model, the needle's path and its picture in the picker all come from this.
struct Design {
    /// Anticlockwise, around the middle of the candy.
    Line outline;
    /// Ornaments inside it.
    std::vector<Line> strokes;
    std::vector<Vec2> dots;
    /// The hits that free it.
    int groups = 3;
};

/// Null when there is none of that name.
const Design* FindDesign(std::string_view name);

}
