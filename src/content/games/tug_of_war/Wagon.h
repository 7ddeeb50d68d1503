#pragma once

#include "content/games/tug_of_war/Measures.h"
#include "content/scenery/Stage.h"

namespace MiniGame::TugOfWar {

/// A team's hay wagon, backed up to the pit, with the colliders of its deck and its tail.
void AddWagon(Scenery::Stage& stage, const Side& side);

}
