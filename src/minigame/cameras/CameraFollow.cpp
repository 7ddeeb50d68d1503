#include "minigame/cameras/CameraFollow.h"

#include "engine/render/Camera.h"

namespace MiniGame {

namespace {

std::array<Vec3, 8> Corners(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {(i & 1U) ? box.max.x : box.min.x, (i & 2U) ? box.max.y : box.min.y,
                      (i & 4U) ? box.max.z : box.min.z};
    }
    return corners;
}

/// The nearest place along one of the view's sides from which points (across, along the view) stand within
/// `slope` of its axis: the place across, and the greatest place along.
Vec2 NearestFit(std::span<const Vec2> points, float slope) {
    float fromLeast = std::numeric_limits<float>::lowest(), fromMost = std::numeric_limits<float>::max();
    for (const Vec2& point : points) {
        fromLeast = std::max(fromLeast, point.x - slope * point.y);
        fromMost = std::min(fromMost, point.x + slope * point.y);
    }
    return {(fromLeast + fromMost) / 2, (fromMost - fromLeast) / (2 * slope)};
}

}

void CameraFollow::OnCreate() {
    _targetStart = _setup.target->Position();
    if (_setup.inSight) {
        Frame(*_setup.inSight);
    }
    _start = GetEntity().Position();
}

void CameraFollow::Frame(const Bounds& box) {
    const Camera& camera = GetEntity().Get<Camera>();
    const Quat heading = GetEntity().Rotation();
    const float upward = std::tan(Radians(camera.FieldOfView() / 2)), sideways = upward * camera.Aspect();
    // From a camera moved by an offset, a point looks as it would from the start if it were moved the other way.
    std::vector<Vec2> across, up;
    for (const Vec3& corner : Corners(box)) {
        for (const Vec3& reach : Corners(box)) {
            const Vec3 seen = glm::conjugate(heading) * (corner - (reach - _targetStart) * _setup.share);
            across.emplace_back(seen.x, seen.z);
            up.emplace_back(seen.y, seen.z);
        }
    }
    const Vec2 x = NearestFit(across, sideways), y = NearestFit(up, upward);
    const float along = std::min(x.y, y.y);
    // Standing farther back than the height needs, the camera may go up or down by as much as that leaves room for;
    // the higher it goes, the lower the target looks, and it goes no higher than shows the target over the controls.
    const float room = upward * (y.y - along);
    const Vec3 start = glm::conjugate(heading) * _targetStart;
    const float clear = start.y + upward * (1 - 2 * _setup.coveredBelow) * (start.z - along);
    GetEntity().SetPosition(heading * Vec3{x.x, std::max(std::min(y.x, clear), y.x - room), along});
}

void CameraFollow::OnLateFrame() {
    const Vec3 target = _setup.target->DrawPosition();
    const Vec3 within = _setup.inSight ? glm::clamp(target, _setup.inSight->min, _setup.inSight->max) : target;
    const Vec3 goal = _start + (within - _targetStart) * _setup.share;
    // A pause may hide a teleport, as a revive's countdown does, so the camera does not wait for game time then.
    const float seconds = Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
    GetEntity().SetPosition(Lerp(goal, GetEntity().Position(), std::exp(-_setup.stiffness * seconds)));
}

}
