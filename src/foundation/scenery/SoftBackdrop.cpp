/*
 * Builds the backdrop once, at creation, as child entities: an optional inverted sphere and 32
 * specks with random positions and velocities. Each frame then moves the specks in local space and
 * bounces them off the walls of a cube.
 */
#include "foundation/scenery/SoftBackdrop.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr int kSpeckCount = 32;
/// Half the side of the cube that the specks stay in.
constexpr float kReach = 10;

MeshPtr InsideOut(const Mesh& mesh) {
    std::vector<Mesh::Vertex> vertices = mesh.CopyVertices();
    for (Mesh::Vertex& vertex : vertices) {
        vertex.normal = -vertex.normal;
    }
    // Reversed indices flip each triangle's winding: 0, 1, 2 becomes 2, 1, 0. With the negated
    // normals, this turns the faces inward.
    return std::make_shared<Mesh>(std::move(vertices), std::vector(mesh.Indices().rbegin(), mesh.Indices().rend()));
}

}

void SoftBackdrop::OnCreate() {
    if (_setup.sphereMesh) {
        GetEntity().AddChild("Sphere").Add<MeshRenderer>(
            {.mesh = InsideOut(*_setup.sphereMesh), .material = _setup.sphereMaterial});
    }
    for (int i = 0; i < kSpeckCount; ++i) {
        const Vec3 position{Random::Range(-kReach, kReach), Random::Range(-kReach, kReach),
                            Random::Range(-kReach, kReach)};
        Entity& speck = GetEntity().AddChild("Speck", {.position = position, .scale = Vec3{_setup.speckScale}});
        speck.Add<MeshRenderer>({.mesh = _setup.speckMesh, .material = _setup.speckMaterial});
        _specks.push_back({speck, Random::InsideUnitSphere() * _setup.speckMaxSpeed});
    }
}

void SoftBackdrop::OnFrame() {
    for (auto& [entity, velocity] : _specks) {
        const Vec3 position = entity->LocalPosition() + velocity * Time::Delta();
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(position[axis]) > kReach) {
                velocity[axis] = -velocity[axis];
            }
        }
        // A step to 10.1 flips the velocity and is clamped to 10, which is not beyond the limit,
        // so the speck does not flip again at the wall.
        entity->SetLocalPosition(glm::clamp(position, -kReach, kReach));
    }
}
