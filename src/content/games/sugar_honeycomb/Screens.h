#pragma once

#include <cstddef>

class Entity;

namespace MiniGame::SugarHoneycomb {

/// The controls, the clock, and over them the picker with `shapeCount` cards.
void AddScreens(Entity& root, std::size_t shapeCount);

}
