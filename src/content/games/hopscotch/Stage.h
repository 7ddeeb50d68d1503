#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::Hopscotch {

/// All that is only for looks: the two silos, the sky round them and the farmland far below.
void AddStage(Entity& root);

}
