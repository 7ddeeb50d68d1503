#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::DdakjiOnePaper {

/// In front of the booth.
inline constexpr Pose kGuardPost{{-2.25f, 0, 4.6f}, {0, 160, 0}};

/// A mat on a boarded floor about the origin, the prize booth behind it, and the fair at dusk.
void AddStage(Entity& root);

}
