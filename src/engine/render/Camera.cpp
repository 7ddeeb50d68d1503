/*
 * Converts between world, view and screen space for a camera placed by its entity. `HalfViewAt`
 * holds the one difference between perspective and orthographic size, and both the point
 * conversions and the projection matrix build on it, so they agree.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Entity.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <utility>

Ref<Camera> Camera::Main() {
    auto& world = System::Get<RenderWorld>();
    Ref<Camera> main;
    world.cameras.ForEach([&](Camera& camera) {
        if (camera.IsActiveAndEnabled() && !camera._setup.target && !world.StageOf(camera.GetEntity())) {
            // Later matches replace earlier ones, so the walk has to go to the end.
            main = camera;
        }
    });
    return main;
}

float Camera::Aspect() const {
    if (!_setup.target) {
        return Screen::Aspect();
    }
    const Bitmap& picture = _setup.target->Picture();
    return static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = ViewMatrix() * Vec4{point, 1};
    // In perspective the view has no size at depth 0, so the near plane's is used to avoid
    // dividing by zero. With a field of view of 90 degrees, a point 5 up and 10 ahead lands at
    // 0.75 of the screen's height.
    const Vec2 half = HalfViewAt(seen.z == 0 ? _setup.nearClip : seen.z, Screen::Aspect());
    return {(Vec2{seen} / half + 1.0f) / 2.0f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 seen = (Vec2{point} / Screen::Size() * 2.0f - 1.0f) * HalfViewAt(point.z, Screen::Aspect());
    return GetEntity().DrawPosition() + GetEntity().Rotation() * Vec3{seen, point.z};
}

Mat4 Camera::ViewMatrix() const {
    const Quat undo = glm::conjugate(GetEntity().Rotation());
    // The inverse of the entity's placement without its scale. The position is turned too, as the
    // matrix rotates before it moves.
    return ComposeMatrix(undo * -GetEntity().DrawPosition(), undo, Vec3{1});
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfViewAt(_setup.nearClip, aspect);
    return _setup.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _setup.nearClip, _setup.farClip)
                               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _setup.nearClip, _setup.farClip);
}

bool Camera::TakeTargetTurn() {
    // The exchange comes last, so a still camera that is disabled or has no target does not use up
    // its one turn.
    return _setup.target && IsActiveAndEnabled() && !(std::exchange(_targetDrawn, true) && _setup.still);
}

void Camera::OnAttach() {
    System::Get<RenderWorld>().cameras.Add(*this);
}

Vec2 Camera::HalfViewAt(float depth, float aspect) const {
    const float height =
        _setup.orthographic ? _setup.orthographicSize : depth * std::tan(Radians(_setup.fieldOfView / 2));
    return {height * aspect, height};
}
