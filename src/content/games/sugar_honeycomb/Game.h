#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::SugarHoneycomb {

/// The game's template: a whole round on and under `root`.
MiniGameController& BuildGame(Entity& root);

}
