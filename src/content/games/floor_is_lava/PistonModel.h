#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::TheFloorIsLava {

/// A working piston that stands in the lava at (x, z), its top just above the floor.
void AddPiston(Entity& parent, Vec2 center, float radius);

}
