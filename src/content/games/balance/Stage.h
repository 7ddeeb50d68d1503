#pragma once

class Entity;

namespace MiniGame::Balance {

/// The beam runs along +z at height 0, from the canyon's near rim at the origin to its far rim.
inline constexpr float kCanyonWidth = 19;

/// The canyon, the beam with its collider, and the fair on both rims.
void AddStage(Entity& root);

}
