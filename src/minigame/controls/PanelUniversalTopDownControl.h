/*
 * Adds a jump click to the joystick panel, through a player reference that is filled at the start
 * and read at each click.
 */
#pragma once

#include "minigame/controls/JoystickPanel.h"

namespace MiniGame {

class UniversalTopDownPlayerController;

/// The joystick and jump button of a `UniversalTopDownPlayerController`.
class PanelUniversalTopDownControl final : public JoystickPanel {
public:
    explicit PanelUniversalTopDownControl(Ref<Joystick> joystick) : JoystickPanel(joystick) {}

    void OnClickJump();

private:
    void OnStart() override;

    Ref<UniversalTopDownPlayerController> _player;
};

}
