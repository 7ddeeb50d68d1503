#pragma once

#include "engine/scene/Entity.h"

#include <array>

namespace MiniGame::TugOfWar {

/// On top of bales beside the pit.
inline constexpr std::array kGuardPosts{Pose{{-4.6f, 1.6f, 4.9f}, {0, 125, 0}}, Pose{{-6.1f, 1.6f, 2.2f}, {0, 115, 0}}};

/// The two wagons, the mud between them, and the fair around.
void AddStage(Entity& root);

}
