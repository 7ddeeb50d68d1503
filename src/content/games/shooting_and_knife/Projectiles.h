#pragma once

#include "engine/core/Color.h"
#include "minigames/arena_support/PoolObject.h"

namespace MiniGame::ShootingAndKnife {

/// The human's projectiles are blue, and the enemies' red.
enum class Side { Human, Enemy };

PoolTemplate Pellet(Side side);
/// By weapon index.
std::vector<PoolTemplate> ThrownThings(Side side);

/// What flies off a fighter that is hit.
PoolTemplate FeatherBurst();
PoolTemplate ChipBurst(std::string_view name, Color color);

}
