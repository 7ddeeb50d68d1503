#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::DdakjiOnePaper {

/// The clock, and the controls of the two steps.
void AddScreens(Entity& root);

}
