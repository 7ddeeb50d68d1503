#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

/// The inside of the physics module. Only that module's sources include these headers.
namespace Simulation {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform FrameAt(Vec3 position, Quat rotation = {}) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// Whether two frames are further apart than rounding can put them.
inline bool Differ(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-4f;
    const auto apart = [](const btVector3& u, const btVector3& v) { return u.distance2(v) > kTolerance * kTolerance; };
    return apart(a.getOrigin(), b.getOrigin()) || apart(a.getBasis()[0], b.getBasis()[0]) ||
           apart(a.getBasis()[1], b.getBasis()[1]);
}

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Bounds Grown(float by) const { return {min - by, max + by}; }
    /// All that it covers on its way along `motion`.
    Bounds Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

}
