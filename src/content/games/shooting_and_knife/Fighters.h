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

/// Where the six enemies begin; the later ones are the stronger.
using Posts = std::array<Vec2, 6>;

/// It also adds the camera that follows the human.
PlayerBase& AddHuman(Entity& root, Variant variant, Joystick& joystick);
MapController::Setup AddEnemies(Entity& map, Variant variant, const Posts& posts);

}
