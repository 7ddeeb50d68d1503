/*
 * Passes a component's settings and motion on to its simulation body, which is to be dynamic only
 * while the component is enabled and not kinematic. Changes to velocity and force go through Awake
 * and do nothing when it returns null. Gravity, drag and the frozen axes are stored in the setup
 * first, then applied to the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/PhysicsWorld.h"

using Simulation::FromBullet;
using Simulation::ToBullet;

Rigidbody::Rigidbody() : Rigidbody(Setup{}) {}

Rigidbody::Rigidbody(const Setup& setup) : _setup(setup), _body(std::make_unique<Simulation::Body>(*this, _setup)) {
    if (setup.mass <= 0) {
        throw std::invalid_argument("A Rigidbody needs a mass above zero");
    }
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnAttach() {
    // The colliders that are here already become its own. Those of a template are not enabled yet.
    if (GetEntity().IsActiveInHierarchy()) {
        // Goes through all the fixtures in the world, not just those under this entity.
        std::ranges::for_each(System::Get<Simulation::PhysicsWorld>().Fixtures(), &Simulation::Fixture::ForgetPlace);
    }
}

void Rigidbody::OnEnable() {
    _body->SetDynamic(!_setup.kinematic);
}

void Rigidbody::OnDisable() {
    _body->SetDynamic(false);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Stored even while disabled, so that the next OnEnable goes by it.
    _setup.kinematic = kinematic;
    _body->SetDynamic(!kinematic && IsActiveAndEnabled());
}

btRigidBody* Rigidbody::Awake() {
    // Another component may launch it from a step that comes before its own enable step.
    _body->SetDynamic(!_setup.kinematic && IsActiveAndEnabled());
    _body->Wake();
    // Null for a kinematic or disabled body, which callers must check.
    return _body->IsDynamic() ? &_body->Rigid() : nullptr;
}

void Rigidbody::SetUseGravity(bool gravity) {
    _setup.gravity = gravity;
    _body->ApplySetup();
}

void Rigidbody::SetDrag(float drag) {
    _setup.drag = drag;
    _body->ApplySetup();
}

void Rigidbody::SetFrozenPosition(Axes axes) {
    _setup.frozenPosition = axes;
    _body->ApplySetup();
}

void Rigidbody::SetFrozenRotation(Axes axes) {
    _setup.frozenRotation = axes;
    _body->ApplySetup();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_body->Rigid().getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Awake()) {
        // The factor removes motion along an axis where it is 0: (3, 5, 0) under (1, 0, 1) becomes
        // (3, 0, 0).
        rigid->setLinearVelocity(ToBullet(velocity) * rigid->getLinearFactor());
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    // Bullet works in radians a second, this class in degrees; SetAngularVelocity converts the
    // other way.
    return glm::degrees(FromBullet(_body->Rigid().getAngularVelocity()));
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (btRigidBody* rigid = Awake()) {
        rigid->setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)) * rigid->getAngularFactor());
    }
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5 to the speed. The constructor refuses a mass of zero
    // or less, so the division holds, and SetVelocity applies the linear factor.
    SetVelocity(Velocity() + impulse / _setup.mass);
}

void Rigidbody::AddAcceleration(Vec3 acceleration) {
    if (btRigidBody* rigid = Awake()) {
        // Scaled by the mass because Bullet divides a force by it, so heavy and light bodies gain
        // speed alike.
        rigid->applyCentralForce(ToBullet(acceleration * _setup.mass));
    }
}
