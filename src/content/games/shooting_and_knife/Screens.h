#pragma once

#include "content/games/shooting_and_knife/Fighters.h"

namespace MiniGame::ShootingAndKnife {

/// The choice of a weapon, the view of the fight and the hurt flash. Answers the joystick.
Joystick& AddScreens(Entity& root, Variant variant);

}
