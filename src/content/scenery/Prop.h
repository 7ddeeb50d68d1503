#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

class MeshBuilder;

namespace Scenery {

/// A light that is seen on a stage whose lamps are lit.
struct Lamp {
    Vec3 position;
    Color color;
    /// The radius of the glow round it, and of the light that it casts on the ground.
    float halo = 0.6f, pool = 0;
};

/// A model that never moves, as a cheap value. Make one and place it as often as needed.
struct Prop {
    MeshPtr mesh;
    /// For the distance. Without one, it is too small to be drawn there.
    MeshPtr coarse;
    /// Half its width and depth on the ground, where its shadow lies and scatters leave room.
    Vec2 footprint;
    /// How dark its shadow is.
    float shadow = 0.34f;
    std::vector<Lamp> lamps;
};

/// Calls `build` twice: for the fine mesh, and for the coarse one, whose round shapes get fewer sides.
Prop MakeProp(Vec2 footprint, const std::function<void(MeshBuilder& mesh, bool fine)>& build);

}
