/*
 * Sweeps a point straight down and keeps the nearest hit on a solid collider without a dynamic
 * body. Fixtures are previewed into a local spare shape rather than synced, and the box tests come
 * before the sweep to spare its cost.
 */
#include "engine/physics/Ground.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Entity.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Physics {
namespace {

bool CanBeStoodOn(const Collider& collider, LayerMask layers) {
    const Rigidbody* body = collider.Body();
    return collider.GetEntity().Layer().Overlaps(layers) && !(body && body->Simulated().IsDynamic());
}

}

std::optional<Hit> PeekGround(Vec3 from, float depth, LayerMask layers) {
    using namespace Simulation;
    const Vec3 motion = -kUp * depth;
    const btSphereShape dot(0);
    const Solid start{&dot, FrameAt(from)};
    const Bounds path = start.Box().Swept(motion);

    std::optional<Hit> nearest;
    ScaledShape spare;
    for (const Fixture* fixture : System::Get<PhysicsWorld>().Fixtures()) {
        // The stored box may rule out a fixture only while it is synced; a stale one could hide a
        // collider that has since moved into the path. The previewed box is tested below for the
        // rest.
        if (fixture->IsDynamic() || fixture->Owner().IsTrigger() ||
            (fixture->IsSynced() && !path.Overlaps(fixture->Box()))) {
            continue;
        }
        const Solid solid = fixture->Preview(spare);
        if (!path.Overlaps(solid.Box()) || !CanBeStoodOn(fixture->Owner(), layers)) {
            continue;
        }
        const std::optional<Impact> impact = Sweep(start, motion, solid);
        // The fraction is of `depth`: 0.25 of a depth of 4 is a distance of 1. A fraction of 0 is
        // passed over, as the sweep starts in contact there.
        if (impact && impact->fraction > 0 && (!nearest || impact->fraction * depth < nearest->distance)) {
            nearest = Hit{&fixture->Owner(), impact->point, impact->normal, impact->fraction * depth};
        }
    }
    return nearest;
}

}
