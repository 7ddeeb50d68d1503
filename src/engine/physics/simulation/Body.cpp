/*
 * Carries a body's pose from its entity to Bullet before a step and back after it. Turning dynamic
 * or changing solid colliders only marks the shape stale; the next `Prepare` rebuilds the compound
 * and puts the body into Bullet's world. `_entityFrame` holds the entity's pose as last exchanged,
 * so a difference from it in `PullPose` means that something other than this body's own `Publish`
 * has moved the entity.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Entity.h"

namespace Simulation {
namespace {

/// For each unit of mass. Thin limbs and links that spin more easily than this shake their joints apart.
constexpr float kLeastInertia = 0.02f;
constexpr float kSleepSpeed = 0.2f;
constexpr float kSleepSpin = Radians(90);

btVector3 Freedom(Axes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

/// Bullet takes the share that is lost in a second.
float Damping(float rate) {
    // Bullet keeps (1 - damping)^t of the speed after t seconds, which makes it exp(-rate * t)
    // here. A rate of 0.05 gives 0.0488.
    return 1 - std::exp(-rate);
}

}

Body::Body(Rigidbody& owner, const Rigidbody::Setup& setup)
    : _owner(owner), _setup(setup), _world(System::Get<PhysicsWorld>()) {
    // Otherwise `addRigidBody` would overwrite the gravity that `ApplySetup` gives this body.
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

Body::~Body() {
    LeaveDynamics();
    // The fixtures just drop their pointers; calling `Detach` for each would alter `_fixtures`
    // during the loop.
    for (Fixture* fixture : _fixtures) {
        fixture->ForgetBody();
    }
    if (_serial != 0) {
        _world.Remove(*this);
    }
}

void Body::SetDynamic(bool dynamic) {
    if (dynamic == _dynamic) {
        return;
    }
    _dynamic = dynamic;
    LeaveDynamics();
    _shapeStale = true;
    _motion = {};
    _owner.GetEntity().SetStepMotion({});
    // Without mass Bullet takes the body for static, so a joint can hang from a kinematic one. The
    // inertia waits for `Rebuild`.
    _rigid.setMassProps(dynamic ? _setup.mass : 0, {0, 0, 0});
    _rigid.updateInertiaTensor();
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
    _rigid.clearForces();
    ApplySetup();
    UpdateListing();
}

void Body::ApplySetup() {
    _rigid.setLinearFactor(Freedom(_setup.frozenPosition));
    _rigid.setAngularFactor(Freedom(_setup.frozenRotation));
    // The factors do not remove speed it already has: (2, 3, 0) with x newly frozen becomes (0, 3,
    // 0).
    _rigid.setLinearVelocity(_rigid.getLinearVelocity() * _rigid.getLinearFactor());
    _rigid.setAngularVelocity(_rigid.getAngularVelocity() * _rigid.getAngularFactor());
    _rigid.setGravity(ToBullet(_setup.gravity ? Physics::kGravity : Vec3{}));
    _rigid.setDamping(Damping(_setup.drag), Damping(_setup.angularDrag));
    // Without gravity even a slow drift is lasting motion, which sleep would cut short. The state
    // is forced because `setActivationState` cannot lead out of `DISABLE_DEACTIVATION`.
    const bool sleeps = _setup.gravity && !IsUpright();
    _rigid.forceActivationState(sleeps ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    Wake();
}

void Body::WakeIfIn(const Bounds& box) {
    if (const btBroadphaseProxy* proxy = _rigid.getBroadphaseHandle();
        proxy && !_rigid.isActive() && box.Overlaps({FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax)})) {
        Wake();
    }
}

void Body::Attach(Fixture& fixture) {
    _fixtures.push_back(&fixture);
    _shapeStale |= !fixture.Owner().IsTrigger();
    UpdateListing();
}

void Body::Detach(Fixture& fixture) {
    std::erase(_fixtures, &fixture);
    if (std::erase(_solids, &fixture) > 0) {
        _shapeStale = true;
        _world.WakeAround(fixture.Box());
    }
    UpdateListing();
}

bool Body::IsLinkedTo(const Body& other) const {
    return std::ranges::any_of(_links, [&other](const Link* link) { return link->Holds(other); });
}

void Body::BeginStep() {
    _drawnFrom = _owner.GetEntity().Position();
}

void Body::Prepare() {
    _depth = 0;
    for (const Entity* above = _owner.GetEntity().Parent(); above; above = above->Parent()) {
        ++_depth;
    }
    if (!_dynamic) {
        return;
    }
    if (std::exchange(_shapeStale, false)) {
        Rebuild();
    } else {
        PullPose();
        FollowFixtures();
    }
    // Taken after moves made through the entity are pulled in, so that `Motion` leaves them out.
    _simulatedFrom = FromBullet(_rigid.getWorldTransform().getOrigin());
}

bool Body::PullPose() {
    const btTransform frame = EntityFrame();
    if (!Differ(frame, _entityFrame)) {
        return false;
    }
    Place(frame);
    Wake();
    return true;
}

void Body::StopAtObstacles() {
    if (!_dynamic) {
        return;
    }
    _motion = FromBullet(_rigid.getWorldTransform().getOrigin()) - _simulatedFrom;
    float allowed = 1;
    for (const Fixture* own : _solids) {
        if (Length(_motion) <= own->InnerRadius()) {
            continue;
        }
        const Bounds path = own->Box().Swept(_motion);
        for (const Fixture* other : _world.Fixtures()) {
            if (!path.Overlaps(other->Box()) || other->IsDynamic() || other->Owner().IsTrigger() ||
                !own->Meets(*other)) {
                continue;
            }
            // The solver sees to what it touched already, and to what it only grazes.
            const std::optional<Impact> impact = Sweep(own->Placed(), _motion, other->Placed());
            // Only the part heading into the surface counts: with an inner radius of 0.1, a motion
            // that goes 0.5 along a wall and 0.05 into it is let through.
            if (impact && impact->fraction > 0 && -glm::dot(_motion, impact->normal) > own->InnerRadius()) {
                allowed = std::min(allowed, impact->fraction);
            }
        }
    }
    if (allowed < 1) {
        _motion *= allowed;
        // The earliest impact of all parts decides: a motion of 2 that hits at 0.25 ends at 0.5.
        // Rotation and velocity stay as the solver left them.
        _rigid.getWorldTransform().setOrigin(ToBullet(_simulatedFrom + _motion));
    }
}

void Body::Publish() {
    Entity& entity = _owner.GetEntity();
    // A sleeper has to be put back when a dynamic ancestor has just carried it off.
    if (_dynamic && (_rigid.isActive() || Differ(EntityFrame(), _entityFrame))) {
        const btTransform& frame = _rigid.getWorldTransform();
        entity.SetPosition(FromBullet(frame * -_centerOfMass));
        if (!IsUpright() || Differ(btTransform(EntityFrame().getBasis()), btTransform(frame.getBasis()))) {
            entity.SetRotation(FromBullet(frame.getRotation()));
        }
        // Read back from the entity instead of copied from Bullet, so that rounding on the way is
        // not mistaken for a move later.
        _entityFrame = EntityFrame();
    }
    const Vec3 drawnMotion = entity.Position() - _drawnFrom;
    entity.SetStepMotion(IsZero(drawnMotion) ? Vec3{} : drawnMotion);
}

btTransform Body::EntityFrame() const {
    const Entity& entity = _owner.GetEntity();
    return FrameAt(entity.Position(), entity.Rotation());
}

bool Body::IsUpright() const {
    return _rigid.getAngularFactor().isZero();
}

void Body::Rebuild() {
    LeaveDynamics();
    _solids.clear();
    std::ranges::copy_if(_fixtures, std::back_inserter(_solids),
                         [](const Fixture* fixture) { return !fixture->Owner().IsTrigger(); });

    const btTransform frame = EntityFrame();
    _centerOfMass.setZero();
    // Each solid counts alike, whatever its size: parts centred at x = 0 and x = 1 give 0.5.
    // Without solids it stays at the entity's origin.
    for (const Fixture* solid : _solids) {
        _centerOfMass += frame.invXform(solid->Placed().frame.getOrigin()) / static_cast<float>(_solids.size());
    }
    // Has to come before the children are added, as their frames are relative to the centre of
    // mass.
    Place(frame);

    btVector3 inertia{0, 0, 0};
    if (_solids.empty()) {
        _rigid.setCollisionShape(&_noShape);
    } else {
        _compound = std::make_unique<btCompoundShape>(false);
        for (const Fixture* solid : _solids) {
            _compound->addChildShape(_rigid.getWorldTransform().inverseTimes(solid->Placed().frame), &solid->Shape());
        }
        _compound->calculateLocalInertia(1, inertia);
        _rigid.setCollisionShape(_compound.get());
        _rigid.setFriction(SurfaceFriction(_solids.front()->Owner().Friction()));
    }
    // Still for a unit of mass: 0.004 about an axis is raised to 0.02, which a mass of 5 then
    // turns into 0.1.
    inertia.setMax({kLeastInertia, kLeastInertia, kLeastInertia});
    _rigid.setMassProps(_setup.mass, inertia * _setup.mass);
    _rigid.updateInertiaTensor();
    // Without solids the mask is empty, so the body moves but collides with nothing.
    _world.Dynamics().addRigidBody(&_rigid, btBroadphaseProxy::DefaultFilter,
                                   _solids.empty() ? 0 : btBroadphaseProxy::AllFilter);
    Wake();
}

void Body::FollowFixtures() {
    for (int i = 0; i < std::ssize(_solids); ++i) {
        const Fixture& solid = *_solids[static_cast<std::size_t>(i)];
        if (&solid.Owner().GetEntity() == &_owner.GetEntity()) {
            continue;
        }
        const btTransform local = _rigid.getWorldTransform().inverseTimes(solid.Placed().frame);
        if (Differ(local, _compound->getChildTransform(i))) {
            _compound->updateChildTransform(i, local);
            Wake();
        }
    }
}

void Body::Place(const btTransform& frame) {
    _entityFrame = frame;
    _rigid.setCenterOfMassTransform(btTransform(frame.getBasis(), frame * _centerOfMass));
}

void Body::LeaveDynamics() {
    // Goes first, so that no constraint is left in Bullet's world with a body that is not.
    // `Link::Prepare` can take hold again later.
    ReleaseLinks();
    if (_rigid.isInWorld()) {
        _world.Dynamics().removeRigidBody(&_rigid);
    }
    // A joint may go on using it as an anchor, which the solver tells by these.
    _rigid.setIslandTag(-1);
    _rigid.setCompanionId(-1);
}

void Body::ReleaseLinks() {
    // `Release` detaches the link from this very list, which ends the loop and forbids iterating
    // over it.
    while (!_links.empty()) {
        _links.back()->Release();
    }
}

void Body::UpdateListing() {
    const bool needed = _dynamic || !_fixtures.empty();
    if (needed && _serial == 0) {
        _serial = _world.Add(*this);
        // Gives `Publish` a fresh starting point; a body listed in mid-step would otherwise report
        // a jump from an old position.
        BeginStep();
    } else if (!needed && _serial != 0) {
        _serial = 0;
        _world.Remove(*this);
        _owner.GetEntity().SetStepMotion({});
    }
}

}
