#pragma once

namespace MiniGame {

/// What a joystick player is seen to do.
enum class PlayerState { IDLE, RUN, JUMPING, DIE, DANCE, MAKE_POSE };

namespace ConstValue {

/// An impulse.
inline constexpr float JumpForce = 4;
inline constexpr float MoveSpeed = 2;

}

}
