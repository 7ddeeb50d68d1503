#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::Hopscotch {

/// The clock, the hints, the jump buttons and the X-ray.
void AddScreens(Entity& root);

}
