#pragma once

class Entity;

namespace MiniGame::SugarHoneycomb {

/// A tea table with the open tin, its onlookers and the cameras. The table faces -z, as the candy does.
void AddStage(Entity& root);

}
