/*
 * Offers one crowd for the scenery under an entity. It is baked at the first call of Crowd and
 * kept from then on, so colliders that change later make no difference. Enabling merely enters the
 * mesh in the system's list, from which SamplePosition takes the current one.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Baking.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"

#include <fmt/core.h>

NavMesh::NavMesh() : NavMesh(Setup{}) {}

NavMesh::NavMesh(const Setup& setup) : _setup(setup) {}

// Defined here because destroying `_crowd` needs the full type, which the header only declares.
NavMesh::~NavMesh() = default;

void NavMesh::OnEnable() {
    System::Get<NavigationSystem>().meshes.Add(*this);
}

void NavMesh::OnDisable() {
    System::Get<NavigationSystem>().meshes.Remove(*this);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    NavMesh* mesh = System::Get<NavigationSystem>().CurrentMesh();
    const std::optional<Vec3> nearest = mesh ? mesh->Crowd().Nearest(point, Vec3{maxDistance}) : std::nullopt;
    if (!nearest) {
        return std::nullopt;
    }
    const Vec3 found = NavigationSystem::OnFloor(*nearest);
    // The search box reaches beyond `maxDistance` at its corners, and putting the point on the
    // floor changes its height.
    return Distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

Navigation::Crowd& NavMesh::Crowd() {
    if (!_crowd) {
        std::vector<Navigation::Surface> solids;
        for (const Ref<Collider>& collider : GetEntity().FindAllInChildren<Collider>()) {
            if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && !collider->Body() &&
                !collider->GetEntity().FindInParents<NavAgent>()) {
                solids.push_back(collider->Triangles());
            }
        }
        Navigation::MeshPtr mesh = Navigation::Bake(solids, _setup);
        if (!mesh) {
            // Disabled first, so that the system does not choose this mesh again in the next frame
            // and throw once more.
            SetEnabled(false);
            throw std::logic_error(fmt::format("There is nothing to walk on under \"{}\"", GetEntity().Name()));
        }
        _crowd = std::make_unique<Navigation::Crowd>(std::move(mesh));
    }
    return *_crowd;
}
