#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

/// The lane runs along +z, from the start line at the origin.
inline constexpr float kLaneWidth = 13;
inline constexpr float kFinishZ = 52;

/// The fairground lane with its ground and walls, and all that lies around it.
void AddStage(Entity& root);

}
