/*
 * Orbits the main camera around its parent as the player drags. Vertical movement changes its
 * height angle between two limits, and horizontal movement turns it about the vertical axis. The
 * distance is measured once at the start, and each vertical drag places the camera at that
 * distance again.
 */
#include "minigame/controls/PanelUniversal3rdPersonControl.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "minigame/players/Universal3rdPersonPlayerController.h"

namespace MiniGame {
namespace {

constexpr float kPixelsPerDegree = 3;

}

PanelUniversal3rdPersonControl::PanelUniversal3rdPersonControl(const Setup& setup)
    : JoystickPanel(setup.joystick), _rotateCameraTrigger(setup.rotateCameraTrigger),
      _maxCameraAngle(setup.maxCameraAngle), _minCameraAngle(setup.minCameraAngle) {}

void PanelUniversal3rdPersonControl::OnCreate() {
    // The base subscribes the first touch that starts the round.
    JoystickPanel::OnCreate();
    _rotateCameraTrigger->onDrag.Subscribe(this, &PanelUniversal3rdPersonControl::OnDragCamera);
}

void PanelUniversal3rdPersonControl::OnStart() {
    _mainCamera = Camera::Main()->GetEntity();
    _cameraDistance = Length(_mainCamera->LocalPosition());
}

void PanelUniversal3rdPersonControl::OnClickJump() {
    Universal3rdPersonPlayerController::JumpEvent();
}

void PanelUniversal3rdPersonControl::OnDragCamera(const PointerEvent& event) {
    Vec3 place = _mainCamera->LocalPosition();
    if (event.delta.y != 0) {
        // The angle is signed, so that one long drag cannot swing the camera under the ground.
        const Vec3 level = Normalized(Flat(place));
        // From 20 degrees, a drag of 30 in y gives 20 - 30 / 3 = 10; a drag of 90 gives -10, which
        // is clamped to the minimum.
        const float angle = Angle(level, place) - event.delta.y / kPixelsPerDegree;
        const Quat lift = AngleAxis(std::clamp(angle, _minCameraAngle, _maxCameraAngle), glm::cross(level, kUp));
        place = lift * level * _cameraDistance;
    }
    _mainCamera->SetLocalPosition(AngleAxis(event.delta.x / kPixelsPerDegree, kUp) * place);
    _mainCamera->LookAt(_mainCamera->Parent()->Position());
}

}
