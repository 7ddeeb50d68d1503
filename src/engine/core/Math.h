#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
// Vectors start at zero and rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, clamped to [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// To the nearest integer; halves go to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}

/// The zero vector when `v` is no longer than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// True when `v` is shorter than 1e-5.
template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& v) {
    return glm::dot(v, v) < 1e-10f;
}

/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// From a point of the ground plane (x, z) to space, and back.
inline Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

inline Vec2 GroundPoint(Vec3 v) {
    return {v.x, v.z};
}

/// The point of the unit circle that far anticlockwise from +x.
inline Vec2 OnUnitCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// In [0, 180]; 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
/// Negative when the turn from `a` to `b` goes against `axis`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// The inverse of `Euler`, each angle in [-180, 180].
Vec3 EulerAngles(Quat rotation);
/// The identity when `axis` has no length.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`; the identity when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Both take the shorter way round and clamp `t` to [0, 1].
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// A place relative to a parent, as an author writes it.
struct Pose {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};
