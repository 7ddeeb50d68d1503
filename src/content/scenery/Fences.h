#pragma once

#include "content/scenery/Stage.h"

#include <optional>

namespace Scenery {

enum class FenceStyle { Picket, Rail };

/// About 1.15 tall.
struct Fence {
    /// At one height.
    Vec3 from, to;
    FenceStyle style = FenceStyle::Picket;
    /// Cream pickets and wooden rails unless given.
    std::optional<Color> color;
};

void AddFence(Stage& stage, const Fence& fence);

}
