#pragma once

#include "foundation/ui/UIPanelBase.h"
#include "minigame/controls/Joystick.h"

class PointerEvents;

namespace MiniGame {

/// A control panel whose joystick starts the round at its first touch.
class JoystickPanel : public UIPanelBase {
public:
    Joystick& JoyStick() const { return *_joystick; }

protected:
    /// The joystick's entity also carries `PointerEvents`.
    explicit JoystickPanel(Ref<Joystick> joystick) : _joystick(joystick) {}

    void OnCreate() override;

private:
    void OnStartMoving();

    Ref<Joystick> _joystick;
    Ref<PointerEvents> _joyStickTrigger;
};

}
