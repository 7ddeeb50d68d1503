/*
 * Builds rotations from angles, axes or directions and takes them apart again, converting between
 * the degrees of its callers and the radians of glm. Euler and EulerAngles must keep to the same
 * order of turns, or angles would not survive the round trip. Pose::Matrix goes through Euler into
 * ComposeMatrix.
 */
#include "engine/core/Math.h"

float MoveTowards(float from, float to, float maxStep) {
    // maxStep must not be negative: std::clamp needs its lower bound to be no greater than its
    // upper one.
    return from + std::clamp(to - from, -maxStep, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // With maxStep at zero or more, a distance of zero takes the first branch and is never divided
    // by.
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot product of -0 into +0. atan2(0, -0) would give 180 degrees, where a
    // vector without length must give 0.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));
    // Positive when forward points down. level is never negative, so the pitch stays within [-90,
    // 90].
    const float pitch = Degrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) { // Straight up or down, yaw and roll are one turn: call it yaw.
        // Without roll, right is (cos yaw, 0, -sin yaw).
        return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    }
    // The turn about y leaves heights alone, so right.y and up.y are the sine and cosine of the
    // roll, both times cos(pitch), which cancels out.
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return IsZero(unit) ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (IsZero(x)) {
        // Here up lies along forward or has no length. A steep forward takes the part of kRight
        // square to it, so (0, 1, 0) gives x = kRight; a flatter one cannot be parallel to kUp.
        x = Normalized(std::abs(z.y) > 0.5f ? glm::cross(glm::cross(z, kRight), z) : glm::cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation. A negative dot product means the long way round, and a
    // negative weight flips `to` onto the near side.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the turned axes, each stretched by its own scale: a point is scaled, then
    // turned, then moved.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Mat4 Pose::Matrix() const {
    return ComposeMatrix(position, Euler(euler), scale);
}
