#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

namespace Scenery {

/// Shows meshes in turn, round and round, on game time: cloth in the wind.
class Flipbook final : public Visual {
public:
    struct Setup {
        /// At least one.
        std::vector<MeshPtr> frames;
        Material material;
        /// Of one round, in seconds.
        float period = 1;
    };

    explicit Flipbook(Setup setup) : _setup(std::move(setup)) {}

    void Submit(RenderQueue& queue) const override;

private:
    Setup _setup;
};

}
