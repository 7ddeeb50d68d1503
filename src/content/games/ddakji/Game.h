#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::DdakjiOnePaper {

/// The game's template: a whole round on and under `root`.
MiniGameController& BuildGame(Entity& root);

}
