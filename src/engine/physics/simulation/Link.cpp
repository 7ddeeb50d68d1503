/*
 * Holds a joint's constraint in Bullet for as long as both ends are active and at least one is
 * dynamic. `Prepare` checks this anew each time, and takes hold or lets go to match. The
 * constraint, `_first` and `_second`, and the entries in the bodies' link lists come and go
 * together, in `TakeHold` and `Release`.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Entity.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

namespace Simulation {
namespace {

/// An error travels along a chain by one link a pass, so ropes need more passes than contacts do.
constexpr int kSolverPasses = 30;

/// `pivot` is in world space, with the joint's axis as its z.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint::Setup& setup, btRigidBody& own, btRigidBody& other,
                                                  btTransform pivot) {
    if (setup.kind == Joint::Kind::ConeTwist) {
        // Bullet twists about x.
        pivot *= FrameAt({}, Euler(0, -90, 0));
    }
    // Both frames come from the same pivot and the current poses, so the pose in which the link
    // takes hold is the zero from which angles are measured. Taking hold again sets a new zero.
    const btTransform inOwn = own.getWorldTransform().inverseTimes(pivot);
    const btTransform inOther = other.getWorldTransform().inverseTimes(pivot);
    if (setup.kind == Joint::Kind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(own, other, inOwn, inOther);
        // From -45 to 90 is a span of 135 and gets limits; from -180 to 180 turns freely.
        if (setup.maxAngle - setup.minAngle < 360) {
            hinge->setLimit(Radians(setup.minAngle), Radians(setup.maxAngle));
        }
        return hinge;
    }
    if (setup.kind == Joint::Kind::ConeTwist) {
        // Bullet takes a smaller span for a different kind of joint.
        constexpr float kLeastSpan = 3;
        const float swing = Radians(std::max(setup.swing, kLeastSpan));
        // The other body comes first here, unlike in the hinge, and the frames have to change
        // places with the bodies.
        auto cone = std::make_unique<btConeTwistConstraint>(other, own, inOther, inOwn);
        cone->setLimit(swing, swing, Radians(std::max(setup.twist, kLeastSpan)));
        return cone;
    }
    return std::make_unique<btPoint2PointConstraint>(own, other, inOwn.getOrigin(), inOther.getOrigin());
}

}

Link::Link(Entity& entity, const Joint::Setup& setup)
    : _setup(setup), _world(System::Get<PhysicsWorld>()), _own(entity.Get<Rigidbody>()) {
    _world.Add(*this);
}

Link::~Link() {
    Release();
    _world.Remove(*this);
}

void Link::Prepare() {
    // An id that was never set means the world. A set id whose body is gone yields no `second`,
    // and the link lets go.
    const bool toWorld = _setup.connected.Id() == ObjectId{};
    Body& first = _own->Simulated();
    Body* second = _setup.connected ? &_setup.connected->Simulated() : nullptr;
    const bool bothThere = first.IsActive() && (toWorld || (second && second->IsActive()));
    if (!bothThere || !(first.IsDynamic() || (second && second->IsDynamic()))) {
        Release();
        return;
    }
    // Nothing else keeps a kinematic end in step with its entity.
    if (second && (first.IsDynamic() ? second->PullPose() : first.PullPose())) {
        // Bullet does not wake a sleeping body because its anchor was moved, so both ends are
        // woken.
        first.Wake();
        second->Wake();
    }
    // Also restores the hold after a body has dropped its links, as it does when its shape is
    // rebuilt.
    if (!_constraint) {
        TakeHold(first, second);
    }
}

void Link::TakeHold(Body& first, Body* second) {
    const Entity& entity = _own->GetEntity();
    const btVector3 axis = ToBullet(Normalized(entity.Rotation() * _setup.axis));
    // Turns forward onto the joint's axis, which gives `MakeConstraint` the z it expects.
    const btTransform pivot(shortestArcQuat(ToBullet(kForward), axis), ToBullet(entity.LocalToWorld(_setup.anchor)));
    _constraint =
        MakeConstraint(_setup, first.Rigid(), second ? second->Rigid() : btTypedConstraint::getFixedBody(), pivot);
    _constraint->setOverrideNumSolverIterations(kSolverPasses);
    _world.Dynamics().addConstraint(_constraint.get());
    _first = &first;
    _second = second;
    for (Body* body : {_first, _second}) {
        if (body) {
            body->Attach(*this);
            body->Wake();
        }
    }
}

void Link::Release() {
    if (!_constraint) {
        return;
    }
    // Bullet keeps a plain pointer, so the constraint leaves its world before it is destroyed.
    _world.Dynamics().removeConstraint(_constraint.get());
    _constraint.reset();
    for (Body* body : {std::exchange(_first, nullptr), std::exchange(_second, nullptr)}) {
        if (body) {
            body->Detach(*this);
            // A sleeping body that hung from this link would otherwise stay in the air.
            body->Wake();
        }
    }
}

}
