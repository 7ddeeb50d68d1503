#pragma once

#include "content/scenery/Stage.h"

namespace MiniGame::TugOfWar {

/// What the meadow must leave open.
inline constexpr Rect kPitArea{{-3.6f, -3.3f}, {3.6f, 3.3f}};

/// The bubbling mud between the wagons, which splashes when a chicken lands in it.
void AddMudPit(Scenery::Stage& stage);

}
