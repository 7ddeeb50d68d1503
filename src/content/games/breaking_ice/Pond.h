#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame {
class PlayerBase;
}

namespace MiniGame::BreakingIce {

inline constexpr float kWaterLevel = -0.75f;
/// Its banks are too far from the floe to be reached.
inline constexpr Rect kPond{{-6.7f, -12.6f}, {6.7f, 9.6f}};

/// The water with its splashes, and the dead zone in it.
void AddPond(Entity& root, const std::vector<Ref<PlayerBase>>& characters);

}
