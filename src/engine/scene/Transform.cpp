/*
 * Keeps local values as the truth and works out world values only when they are read. A setter
 * marks the transform and all under it stale; WorldMatrix then refreshes the ancestors first and
 * itself after them. Drawing adds an offset on top and leaves the world matrix as it is.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Time.h"

void Transform::SetLocalPosition(Vec3 position) {
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

void Transform::SetLocalPose(const Pose& pose) {
    _position = pose.position;
    _rotation = Euler(pose.euler);
    _scale = pose.scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    // Called for its side effect of bringing `_worldRotation` up to date.
    WorldMatrix();
    return _worldRotation;
}

Vec3 Transform::Scale() const {
    const Mat4& world = WorldMatrix();
    // Lengths carry no sign, so a scale of -2 reads as 2.
    return {Length(Vec3{world[0]}), Length(Vec3{world[1]}), Length(Vec3{world[2]})};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->WorldToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, which takes the parent's turn out again.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(_parentTransform ? glm::normalize(glm::conjugate(_parentTransform->Rotation()) * rotation)
                                      : rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 direction = target - Position(); !IsZero(direction)) {
        SetRotation(LookRotation(direction, up));
    }
}

const Mat4& Transform::WorldMatrix() const {
    if (_stale) {
        _world = ComposeMatrix(_position, _rotation, _scale);
        _worldRotation = _rotation;
        if (_parentTransform) {
            _world = _parentTransform->WorldMatrix() * _world;
            // The line before has just refreshed the parent, so its rotation can be read directly.
            _worldRotation = _parentTransform->_worldRotation * _rotation;
        }
        _stale = false;
        ++_version;
    }
    return _world;
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    const glm::mat3 axes{WorldMatrix()};
    // A transform scaled to nothing has every local point in one place.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (point - Position());
}

std::uint32_t Transform::PlaceVersion() const {
    // The version moves on recalculation, not in the setters, so pending changes must be worked in
    // first.
    WorldMatrix();
    return _version;
}

Mat4 Transform::DrawMatrix() const {
    Mat4 matrix = WorldMatrix();
    matrix[3] += Vec4{DrawOffset(), 0};
    return matrix;
}

Vec3 Transform::DrawOffset() const {
    for (const Transform* at = this; at; at = at->_parentTransform) {
        if (at->_stepMotion != Vec3{}) {
            // The nearest moving transform decides alone. With a motion of 4 and a blend of 0.25
            // the offset is -3, a quarter of the way from the old place to the new.
            return at->_stepMotion * (Time::PhysicsBlend() - 1);
        }
    }
    return {};
}

void Transform::SetParentTransform(Transform* parent) {
    if (_parentTransform) {
        std::erase(_parentTransform->_childTransforms, this);
    }
    _parentTransform = parent;
    if (parent) {
        parent->_childTransforms.push_back(this);
    }
    Invalidate();
}

void Transform::Invalidate() {
    // A refresh goes through the parents first, so under a stale transform nothing is fresh and
    // the walk can stop.
    if (!_stale) {
        _stale = true;
        for (Transform* child : _childTransforms) {
            child->Invalidate();
        }
    }
}
