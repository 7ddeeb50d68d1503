#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::TheFloorIsLava {

// Stone that stands in the lava, with its top at height 0. Points are (x, z).

/// Paved, from the middle of one end to the middle of the other.
void AddSlab(Entity& parent, Vec2 from, Vec2 to, float width);
void AddStone(Entity& parent, Vec2 center, float radius);
/// Planks to walk on, which fade in when they become active.
void AddSupportBridge(Entity& parent, Vec2 from, Vec2 to);

}
