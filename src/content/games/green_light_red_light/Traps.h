#pragma once

#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

/// The templates of the four traps. Each stands on its origin, across the lane.
Trap& BuildBomb(Entity& root);
Trap& BuildSaw(Entity& root);
Trap& BuildSpike(Entity& root);
Trap& BuildLazerWall(Entity& root);

}
