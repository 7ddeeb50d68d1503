#pragma once

#include "engine/scene/Entity.h"

#include <array>

namespace MiniGame::TugOfWar {

/// On top of bales beside the pit.
inline constexpr std::array kGuardPosts{Pose{{-4.1f, 1.6f, 5.6f}, {0, 125, 0}}, Pose{{-5.9f, 1.6f, 3.2f}, {0, 115, 0}}};

/// The two wagons, the mud between them, and the fair around.
void AddStage(Entity& root);

}
