#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::SugarHoneycomb {

MiniGameController& BuildGame(Entity& root);

}
