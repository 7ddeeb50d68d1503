#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::TheFloorIsLava {

/// The crater around the lake, with the guards on its rim and the fair behind the finish.
void AddStage(Entity& root);

}
