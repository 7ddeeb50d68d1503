#pragma once

#include "minigames/hopscotch/BridgeController.h"

namespace MiniGame::Hopscotch {

/// The panes of glass, and the frame that they rest in.
BridgeController& AddBridge(Entity& root);

}
