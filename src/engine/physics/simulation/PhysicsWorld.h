#pragma once

#include "engine/core/System.h"
#include "engine/physics/simulation/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Simulation {

class Body;
class Fixture;
class Link;

/// Bullet's world, what takes part in it, and the physics step. Its members add and remove themselves, which game
/// code may cause at any time: none of it runs while these lists are being walked.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    /// These return a serial, greater than any before.
    std::uint64_t Add(Fixture& fixture);
    std::uint64_t Add(Body& body);
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Fixture& fixture) { std::erase(_fixtures, &fixture); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Remove(Link& link) { std::erase(_links, &link); }

    /// As of the last `SyncFixtures`, in the order of their serials.
    std::span<Fixture* const> Fixtures() const { return _fixtures; }
    void SyncFixtures();

    void IgnoreLayers(LayerMask first, LayerMask second);
    LayerMask IgnoredBy(LayerMask layer) const;
    /// For when something that sleepers may lean on has changed.
    void WakeAround(const Bounds& box);

    std::uint64_t StepCount() const { return _stepCount; }
    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }

private:
    void Run(Phase phase) override;
    void Step();

    /// Bullet's own pools are for thousands of touching pairs. Beyond a pool it allocates.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return pools;
    }

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<Fixture*> _fixtures;
    std::vector<Body*> _bodies;
    std::vector<Link*> _links;
    std::vector<std::pair<LayerMask, LayerMask>> _ignoredLayers;
    ContactTracker _contacts;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _stepCount = 0;
};

}
