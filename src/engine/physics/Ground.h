#pragma once

#include "engine/physics/Physics.h"

namespace Physics {

/// The first scenery or kinematic body within `depth` below `from`. For drawing: a cast brings the simulation up to
/// date with the transforms, but this leaves it alone, so that a run is the same whether it is drawn or not. A change
/// of scale shows from the next physics step.
std::optional<Hit> PeekGround(Vec3 from, float depth, LayerMask layers);

}
