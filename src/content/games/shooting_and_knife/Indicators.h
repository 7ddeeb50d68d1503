#pragma once

#include "minigames/arena_support/CircleTarget.h"
#include "minigames/arena_support/HealthBarController.h"

namespace MiniGame::ShootingAndKnife {

/// How far the arena's camera looks down, in degrees. Health bars lean back by as much.
inline constexpr float kViewPitch = 50;

HealthBarController& BuildHealthBar(Entity& root);
/// How far the human's health bar, the larger of the two, reaches from its middle, in its fighter's scale.
Vec2 HealthBarReach();
/// Hidden.
CircleTarget& AddTargetRing(Entity& enemy, float radius);

}
