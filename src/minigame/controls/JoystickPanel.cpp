/*
 * Starts the round at the first press on the joystick, then clears the trigger's signal so that
 * later presses do not start it again.
 */
#include "minigame/controls/JoystickPanel.h"

#include "engine/ui/PointerEvents.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {

void JoystickPanel::OnCreate() {
    _joyStickTrigger = _joystick->GetEntity().Get<PointerEvents>();
    _joyStickTrigger->onDown.Subscribe(this, &JoystickPanel::OnStartMoving);
}

void JoystickPanel::OnStartMoving() {
    RunningGame()->StartGame();
    _joyStickTrigger->onDown.Clear();
}

}
