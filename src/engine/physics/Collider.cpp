/*
 * Ties a collider's geometry to a simulation fixture, which enters when the component is enabled
 * and leaves when it is disabled. The geometric queries sync the fixture first, then read its
 * placed shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/scene/Entity.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

Collider::Collider(Geometry geometry, Vec3 center, bool trigger, float friction)
    : _geometry(std::move(geometry)), _center(center), _trigger(trigger), _friction(friction),
      _fixture(std::make_unique<Simulation::Fixture>(*this)) {
    if (const Hull* hull = std::get_if<Hull>(&_geometry); hull && hull->points.empty()) {
        throw std::invalid_argument("A ConvexCollider needs points");
    }
}

// Defined here, where Fixture is a complete type, since the unique_ptr has to delete one.
Collider::~Collider() = default;

void Collider::OnEnable() {
    _fixture->Enter();
}

void Collider::OnDisable() {
    _fixture->Leave();
}

void Collider::SetTrigger(bool trigger) {
    // The new value is stored before the fixture leaves and enters again. An unchanged value, or a
    // serial of 0, skips that.
    if (std::exchange(_trigger, trigger) != trigger && _fixture->Serial() != 0) {
        _fixture->Leave();
        _fixture->Enter();
    }
}

Rigidbody* Collider::Body() const {
    return GetEntity().FindInParents<Rigidbody>();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    _fixture->Sync();
    // A sphere of no radius stands for the point, so a gap of zero or less means that it touches
    // or lies inside.
    const btSphereShape dot(0);
    const Simulation::Gap gap = Measure({&dot, Simulation::FrameAt(point)}, _fixture->Placed());
    return gap.distance > 0 ? gap.point : point;
}

std::vector<Vec3> Collider::Triangles() const {
    _fixture->Sync();
    return _fixture->Placed().Triangles();
}
