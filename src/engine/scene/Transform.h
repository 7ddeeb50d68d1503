#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

/// A place in the hierarchy: the half of `Entity` that is geometry. Plain names are in world space, `Local` ones
/// relative to the parent.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalPose(const Pose& pose);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Along its own axes, whatever its scale.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// About its own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(_rotation * turn)); }
    /// Does nothing when it stands on `target`.
    void LookAt(Vec3 target, Vec3 up = kUp);

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4{point, 1}; }
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes whenever the world matrix may have.
    std::uint32_t PlaceVersion() const;

    /// Where it is drawn: a body, and all under it, glides between its last two physics steps. Whatever follows a
    /// body on screen (a camera, a label) should follow this.
    Vec3 DrawPosition() const { return Position() + DrawOffset(); }
    Mat4 DrawMatrix() const;
    /// For the physics: how far the last step moved this body. Zero leaves the gliding to its ancestors.
    void SetStepMotion(Vec3 motion) { _stepMotion = motion; }

protected:
    Transform() = default;
    ~Transform() = default;

    /// Keeps the local values.
    void SetParentTransform(Transform* parent);

private:
    void Invalidate();
    Vec3 DrawOffset() const;

    Transform* _parentTransform = nullptr;
    std::vector<Transform*> _childTransforms;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    Vec3 _stepMotion;

    // When a transform is stale, so is everything under it.
    mutable bool _stale = true;
    mutable std::uint32_t _version = 0;
    mutable Mat4 _world;
    mutable Quat _worldRotation;
};
