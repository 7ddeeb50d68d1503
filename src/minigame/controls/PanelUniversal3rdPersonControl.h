#pragma once

#include "minigame/controls/JoystickPanel.h"

namespace MiniGame {

/// The joystick, jump button and camera drag of a `Universal3rdPersonPlayerController`. The main camera must be the
/// child of an entity at the player: it orbits that parent and keeps looking at it.
class PanelUniversal3rdPersonControl final : public JoystickPanel {
public:
    struct Setup {
        Ref<Joystick> joystick;
        Ref<PointerEvents> rotateCameraTrigger;
        /// Degrees above the horizontal.
        float maxCameraAngle = 45, minCameraAngle = 10;
    };
    explicit PanelUniversal3rdPersonControl(const Setup& setup);

    void OnClickJump();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDragCamera(const PointerEvent& event);

    Ref<Entity> _mainCamera;
    Ref<PointerEvents> _rotateCameraTrigger;
    float _maxCameraAngle, _minCameraAngle;
    float _cameraDistance = 0;
};

}
