/*
 * Both casts run through ForEachHit, which sweeps a sphere along the motion and hands each impact
 * to a visitor. Raycast uses a radius of 0 and keeps the closest hit, while SphereCastAll gathers
 * them all and sorts them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Physics {
namespace {

using namespace Simulation;

template <class Visit>
void ForEachHit(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter, Visit&& visit) {
    constexpr float kLongestCast = 1e4f;
    // An infinite distance times a zero component of the direction would give NaN. A cast of 50000
    // is swept as 10000, and hit distances are fractions of that shortened length.
    const float length = std::min(maxDistance, kLongestCast);
    const Vec3 motion = Normalized(direction) * length;
    const btSphereShape sphere(radius);
    const Solid start{&sphere, FrameAt(origin)};
    const Bounds path = start.Box().Swept(motion);

    PhysicsWorld& world = System::Get<PhysicsWorld>();
    // Must come before the loop, which reads the boxes and placed shapes of the fixtures.
    world.SyncFixtures();
    for (const Fixture* fixture : world.Fixtures()) {
        if (!path.Overlaps(fixture->Box()) || !fixture->IsOn(filter.layers) ||
            (!filter.triggers && fixture->Owner().IsTrigger()) || (!filter.bodies && fixture->GetBody())) {
            continue;
        }
        if (const std::optional<Impact> impact = Sweep(start, motion, fixture->Placed())) {
            visit(Hit{&fixture->Owner(), impact->point, impact->normal, impact->fraction * length});
        }
    }
}

}

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    std::optional<Hit> nearest;
    ForEachHit(origin, 0, direction, maxDistance, filter, [&nearest](const Hit& hit) {
        // A distance of 0 means that the ray starts in the collider, so it may not count as
        // nearest.
        if (hit.distance > 0 && (!nearest || hit.distance < nearest->distance)) {
            nearest = hit;
        }
    });
    return nearest;
}

std::vector<Hit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter) {
    std::vector<Hit> hits;
    ForEachHit(origin, radius, direction, maxDistance, filter, [&hits](const Hit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distance, such as several at 0, keep the order of the world's
    // fixtures.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

void IgnoreLayers(std::string_view first, std::string_view second) {
    System::Get<PhysicsWorld>().IgnoreLayers({first}, {second});
}

}
