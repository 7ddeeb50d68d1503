#pragma once

#include "engine/core/Ref.h"

class Entity;

/// A mouse is only one finger, so keys stand in for others: WASD and the arrows drag the widget named "joystick", and
/// Space taps the one named "jump". They are touches like any other, and reach only what a finger could.
class KeyFingers {
public:
    /// Once a frame, from `Input::SetKeyTouches`, so that a key takes effect in the frame that reads it.
    void Update();

private:
    void Steer();

    /// The joystick that the keys hold.
    Ref<Entity> _held;
};
