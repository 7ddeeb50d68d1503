#pragma once

#include "engine/render/Camera.h"
#include "minigame/controls/Joystick.h"
#include "minigames/shooting_and_knife/MapController.h"

namespace MiniGame::ShootingAndKnife {

/// Which of the arena's four games it is.
struct Variant {
    /// Guns in a farmyard, or else things to throw on a kitchen table.
    bool guns;
    /// Beasts by night, or else armed chickens by day.
    bool beasts;
};

inline constexpr Vec3 kHumanStart{0, 0, -6};
/// How far the middle of a fighter keeps from walls and cover.
inline constexpr float kFighterClearance = 0.5f;

/// Where two of the six enemies begin. The sentry ahead of the human and the back rank have the same posts everywhere.
using Flanks = std::array<Vec2, 2>;

/// It also adds the cameras that follow the human.
PlayerBase& AddHuman(Entity& root, Variant variant, Joystick& joystick);
MapController::Setup AddEnemies(Entity& map, Variant variant, const Flanks& flanks);

}
