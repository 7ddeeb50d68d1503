#pragma once

#include "content/games/shooting_and_knife/Fighters.h"
#include "content/round/RoundScreen.h"

namespace MiniGame::ShootingAndKnife {

/// Where the joystick stands above the bottom of its panel, and how far up it reaches. Higher than in other games, to
/// leave room for the hint under it: the camera keeps the fighters above it where the screen has room.
inline constexpr float kFightJoystickHeight = 322, kFightJoystickTop = kFightJoystickHeight + RoundKit::kJoystickRadius;

/// The choice of a weapon, the view of the fight and the hurt flash. Answers the joystick.
Joystick& AddScreens(Entity& root, Variant variant);

}
