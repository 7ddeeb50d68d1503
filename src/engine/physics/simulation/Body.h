#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

namespace Simulation {

class Fixture;
class Link;
class PhysicsWorld;

/// Bullet multiplies the frictions of two surfaces; this makes the result their geometric mean.
inline float SurfaceFriction(float friction) {
    return std::sqrt(friction);
}

/// A `Rigidbody` as the simulation knows it. It is in Bullet's world only while it is dynamic.
class Body {
public:
    /// `setup` is the component's own, which outlives this.
    Body(Rigidbody& owner, const Rigidbody::Setup& setup);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    bool IsDynamic() const { return _dynamic; }
    void SetDynamic(bool dynamic);
    /// To be called when the setup has changed.
    void ApplySetup();
    bool IsActive() const { return _owner.IsActiveAndEnabled(); }
    btRigidBody& Rigid() { return _rigid; }
    void Wake() { _rigid.activate(true); }
    void WakeIfIn(const Bounds& box);

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void Attach(Link& link) { _links.push_back(&link); }
    void Detach(Link& link) { std::erase(_links, &link); }
    bool IsLinkedTo(const Body& other) const;

    // A step, in order.
    void BeginStep();
    /// From the entity and the fixtures to Bullet.
    void Prepare();
    /// Takes a body that was fast enough to pass through scenery back to where it hit.
    void StopAtObstacles();
    /// From Bullet to the entity. Ancestors go first, in the order of `Rank`.
    void Publish();

    /// Follows the entity if the game has moved it, and tells whether it has.
    bool PullPose();
    std::pair<int, std::uint64_t> Rank() const { return {_depth, _serial}; }
    /// How far the simulation moved it in the last step.
    Vec3 Motion() const { return _motion; }

private:
    btTransform EntityFrame() const;
    bool IsUpright() const;
    void Rebuild();
    void FollowFixtures();
    void Place(const btTransform& frame);
    void LeaveDynamics();
    void ReleaseLinks();
    void UpdateListing();

    Rigidbody& _owner;
    const Rigidbody::Setup& _setup;
    PhysicsWorld& _world;
    std::vector<Fixture*> _fixtures;
    std::vector<Fixture*> _solids; ///< one for each child of `_compound`
    std::vector<Link*> _links;
    bool _dynamic = false;
    bool _shapeStale = true;
    std::uint64_t _serial = 0; ///< zero while the world has no need to visit it
    int _depth = 0;

    btTransform _entityFrame = btTransform::getIdentity(); ///< as last seen or left
    btVector3 _centerOfMass{0, 0, 0};                      ///< along the entity's axes, in world units
    Vec3 _drawnFrom, _simulatedFrom, _motion;

    btEmptyShape _noShape;
    std::unique_ptr<btCompoundShape> _compound;
    btRigidBody _rigid{0, nullptr, &_noShape};
};

}
