/*
 * Keeps a collider's shape and place in step with its entity, and decides which part it plays in
 * Bullet. Entering and invalidating only clear what is known; `Sync` then finds the shape, the
 * place, the body and the obstacle state, in that order, as each builds on the ones before.
 */
#include "engine/physics/simulation/Fixture.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Entity.h"

namespace Simulation {

Fixture::Fixture(Collider& collider) : _collider(collider), _world(System::Get<PhysicsWorld>()) {
    _obstacle.setFriction(SurfaceFriction(collider.Friction()));
    // Bullet skips pairs in which neither side is active, so a body asleep on an obstacle costs no
    // collision work.
    _obstacle.setActivationState(ISLAND_SLEEPING);
}

Fixture::~Fixture() {
    Leave();
}

void Fixture::Enter() {
    _serial = _world.Add(*this);
    _enteredAtStep = _world.StepCount();
    Invalidate();
}

void Fixture::Leave() {
    // Clearing the serial first makes a second call harmless, and keeps a later `Sync` from
    // joining a body or becoming an obstacle.
    if (std::exchange(_serial, 0) != 0) {
        SetObstacle(false);
        SetBody(nullptr);
        _world.Remove(*this);
    }
}

void Fixture::Invalidate() {
    SetObstacle(false);
    SetBody(nullptr);
    ForgetPlace();
    _layer = _collider.GetEntity().Layer();
    _ignored = _world.IgnoredBy(_layer);
}

void Fixture::Sync() {
    const Entity& entity = _collider.GetEntity();
    if (entity.Layer() != _layer) {
        Invalidate();
    }
    if (const std::uint32_t version = entity.PlaceVersion(); version != _placeVersion) {
        _placeVersion = version;
        SyncShape();
        SyncPlace();
        // A new parent shows as a new place.
        const Rigidbody* body = _serial != 0 ? _collider.Body() : nullptr;
        SetBody(body ? &body->Simulated() : nullptr);
    }
    // Checked even when the place is unchanged, since a body can turn kinematic or dynamic without
    // moving.
    SetObstacle(_serial != 0 && !_collider.IsTrigger() && !IsDynamic());
}

bool Fixture::IsSynced() const {
    return _placeVersion == _collider.GetEntity().PlaceVersion();
}

Solid Fixture::Preview(ScaledShape& spare) const {
    if (!_shape.convex) {
        spare = MakeShape(_collider.Shape(), _collider.GetEntity().Scale());
    }
    const ScaledShape& shape = _shape.convex ? _shape : spare;
    return {shape.convex.get(), FrameOf(shape)};
}

btTransform Fixture::FrameOf(const ScaledShape& shape) const {
    const Entity& entity = _collider.GetEntity();
    return FrameAt(entity.LocalToWorld(_collider.Center()), entity.Rotation() * shape.turn);
}

void Fixture::SyncShape() {
    constexpr float kScaleTolerance = 1e-3f;
    const Vec3 scale = _collider.GetEntity().Scale();
    // Measured against the scale the shape was made for, so small changes add up until they count.
    // For a scale of (1, 1, 1) the limit is about 0.0017.
    if (_shape.convex && Distance(scale, _scale) <= kScaleTolerance * Length(scale)) {
        return;
    }
    // The obstacle and the body's compound hold plain pointers to the old shape, so both let go
    // before it is replaced.
    SetObstacle(false);
    SetBody(nullptr);
    _scale = scale;
    _shape = MakeShape(_collider.Shape(), scale);
    _shape.convex->setUserPointer(this);
    _obstacle.setCollisionShape(_shape.convex.get());
}

void Fixture::SyncPlace() {
    const btTransform frame = FrameOf(_shape);
    const bool moved = Differ(frame, _obstacle.getWorldTransform());
    const Bounds before = _box;
    _obstacle.setWorldTransform(frame);
    _box = Placed().Box();
    // Once set, this stays set. Moves before the first step after entering count as placing, not
    // as motion.
    _hasMoved |= moved && _world.StepCount() != _enteredAtStep;
    if (_isObstacle) {
        _world.Dynamics().updateSingleAabb(&_obstacle);
        if (moved) {
            _world.WakeAround(before);
            _world.WakeAround(_box);
        }
    }
}

void Fixture::SetBody(Body* body) {
    if (body == _body) {
        return;
    }
    if (_body) {
        _body->Detach(*this);
    }
    _body = body;
    if (_body) {
        _body->Attach(*this);
    }
}

void Fixture::SetObstacle(bool obstacle) {
    if (obstacle == _isObstacle) {
        return;
    }
    _isObstacle = obstacle;
    if (obstacle) {
        // The mask lets obstacles meet the bodies that `Body::Rebuild` adds under the default
        // filter, but not each other.
        _world.Dynamics().addCollisionObject(&_obstacle, btBroadphaseProxy::StaticFilter,
                                             btBroadphaseProxy::DefaultFilter);
    } else {
        _world.Dynamics().removeCollisionObject(&_obstacle);
    }
    _world.WakeAround(_box);
}

bool Fixture::IsDynamic() const {
    return _body && _body->IsDynamic();
}

Vec3 Fixture::Motion() const {
    return _body ? _body->Motion() : Vec3{};
}

bool Fixture::Meets(const Fixture& other) const {
    if (other.IsOn(_ignored)) {
        return false;
    }
    return !_body || !other._body || (_body != other._body && !_body->IsLinkedTo(*other._body));
}

}
