#pragma once

#include "engine/scene/Entity.h"

#include <array>

namespace MiniGame::TugOfWar {

/// On top of bales beside the pit.
inline constexpr std::array kGuardPosts{Pose{{5.6f, 1.6f, 6}, {0, -130, 0}}, Pose{{6.8f, 1.6f, 3}, {0, -120, 0}}};

/// The two wagons, the mud between them, and the fair around.
void AddStage(Entity& root);

}
