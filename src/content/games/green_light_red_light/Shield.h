#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

/// A bubble round the human for as long as it is protected.
void AddShieldBubble(Entity& human);

}
