#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

/// The lane runs along +z, from the start line at the origin.
inline constexpr float kLaneWidth = 15;
inline constexpr float kFinishZ = 46;
inline constexpr Vec3 kDollPlace{0, 0, kFinishZ + 11};

/// The fairground lane with its ground and walls, and all that lies around it.
void AddStage(Entity& root);

}
