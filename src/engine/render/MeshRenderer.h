#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

#include <vector>

/// Shows a mesh at its entity. Disable it to hide the mesh.
class MeshRenderer final : public Visual {
public:
    /// A coarser mesh, or none, for use from a distance on. Distances are for a field of view of 60 degrees and a
    /// scale of 1: zooming in or scaling up counts as coming closer.
    struct Level {
        MeshPtr mesh;
        float from = 0;
    };

    struct Setup {
        MeshPtr mesh;
        Material material;
        /// The levels of detail after `mesh`, nearest first.
        std::vector<Level> farther;
    };

    explicit MeshRenderer(Setup setup) : _setup(std::move(setup)) {}

    /// The finest one.
    const MeshPtr& GetMesh() const { return _setup.mesh; }
    void SetMesh(MeshPtr mesh, std::vector<Level> farther = {});
    /// Multiplies the distances of the levels, whatever the mesh: under 1 it turns coarse sooner.
    void SetDetailReach(float share) { _detailReach = share; }

    /// Its own copy, to change at will.
    Material& GetMaterial() { return _setup.material; }
    const Material& GetMaterial() const { return _setup.material; }
    void SetMaterial(Material material) { _setup.material = std::move(material); }

    void Submit(RenderQueue& queue) const override;

private:
    Setup _setup;
    float _detailReach = 1;
};
