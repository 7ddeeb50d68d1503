#pragma once

#include "minigames/arena_support/CircleTarget.h"
#include "minigames/arena_support/HealthBarController.h"

namespace MiniGame::ShootingAndKnife {

/// How far the arena's camera looks down, in degrees. Health bars lean back by as much.
inline constexpr float kViewPitch = 50;

HealthBarController& BuildHealthBar(Entity& root);
/// Hidden.
CircleTarget& AddTargetRing(Entity& enemy, float radius);

}
