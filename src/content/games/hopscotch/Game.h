#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::Hopscotch {

/// The game's template: a whole round on and under `root`.
MiniGameController& BuildGame(Entity& root);

}
