#pragma once

class Entity;

namespace MiniGame::BreakingIce {

/// The winter fair on the banks of the pond.
void AddStage(Entity& root);

}
