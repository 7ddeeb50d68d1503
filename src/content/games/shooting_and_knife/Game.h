#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::ShootingAndKnife {

/// The templates of the arena's four games: each a whole round on and under `root`.
MiniGameController& BuildBarnyardBlasters(Entity& root);
MiniGameController& BuildKitchenKnives(Entity& root);
MiniGameController& BuildBeastBlasters(Entity& root);
MiniGameController& BuildBeastKnives(Entity& root);

}
