#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Link.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace Simulation {
namespace {

/// Every dynamic body has a compound shape, so every collision is put to this, fixture by fixture.
bool ShapesCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* one = static_cast<const Fixture*>(first->getUserPointer());
    const auto* other = static_cast<const Fixture*>(second->getUserPointer());
    return !one || !other || one->Meets(*other);
}

}

PhysicsWorld::PhysicsWorld() {
    gCompoundChildShapePairCallback = ShapesCollide;
    _dynamics.setForceUpdateAllAabbs(false);

    // A character moved by its transform has to be out of a wall within the step, and gain no speed by it.
    btContactSolverInfo& solving = _dynamics.getSolverInfo();
    solving.m_erp2 = 1;
    solving.m_splitImpulsePenetrationThreshold = 0;
    // Bodies rest this deep in the floor. Exactly on it, Bullet would drop the contact of a compound shape now and
    // then.
    solving.m_linearSlop = 5e-4f;
    // The share of a joint's error that one step mends.
    solving.m_erp = 0.5f;
}

std::uint64_t PhysicsWorld::Add(Fixture& fixture) {
    _fixtures.push_back(&fixture);
    return ++_lastSerial;
}

std::uint64_t PhysicsWorld::Add(Body& body) {
    _bodies.push_back(&body);
    return ++_lastSerial;
}

void PhysicsWorld::SyncFixtures() {
    for (Fixture* fixture : _fixtures) {
        fixture->Sync();
    }
}

void PhysicsWorld::IgnoreLayers(LayerMask first, LayerMask second) {
    if (IgnoredBy(first).Overlaps(second)) {
        return;
    }
    _ignoredLayers.emplace_back(first, second);
    _ignoredLayers.emplace_back(second, first);
    for (Fixture* fixture : _fixtures) {
        if (fixture->IsOn(first | second)) {
            fixture->Invalidate();
        }
    }
}

LayerMask PhysicsWorld::IgnoredBy(LayerMask layer) const {
    LayerMask ignored;
    for (const auto& [one, other] : _ignoredLayers) {
        if (one == layer) {
            ignored = ignored | other;
        }
    }
    return ignored;
}

void PhysicsWorld::WakeAround(const Bounds& box) {
    for (Body* body : _bodies) {
        body->WakeIfIn(box);
    }
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::BeforePhysics) {
        std::ranges::for_each(_bodies, &Body::BeginStep);
    } else if (phase == Phase::Physics) {
        Step();
    }
}

void PhysicsWorld::Step() {
    SyncFixtures();
    std::ranges::for_each(_bodies, &Body::Prepare);
    std::ranges::for_each(_links, &Link::Prepare);

    _dynamics.stepSimulation(Time::kPhysicsStep, 0);

    std::ranges::for_each(_bodies, &Body::StopAtObstacles);
    std::ranges::sort(_bodies, {}, &Body::Rank);
    std::ranges::for_each(_bodies, &Body::Publish);
    SyncFixtures();
    ++_stepCount;

    _contacts.Find(_fixtures);
    _contacts.Announce();
}

}
