#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Entity.h"

/// A decoration around its entity: a sphere seen from within, and specks that drift in it.
class SoftBackdrop final : public Component {
public:
    struct Setup {
        MeshPtr sphereMesh, speckMesh;
        Material sphereMaterial, speckMaterial;
        float speckMaxSpeed = 1;
        float speckScale = 0.5f;
    };
    explicit SoftBackdrop(Setup setup) : _setup(std::move(setup)) {}

private:
    struct Speck {
        Ref<Entity> entity;
        Vec3 velocity;
    };

    void OnCreate() override;
    void OnFrame() override;

    Setup _setup;
    std::vector<Speck> _specks;
};
