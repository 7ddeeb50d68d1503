#pragma once

class Entity;

namespace MiniGame::TheFloorIsLava {

/// Marks a checkpoint's trigger with a stripe and two poles, whose flags go up when the human first passes.
void AddCheckPointFlags(Entity& checkPoint);

}
