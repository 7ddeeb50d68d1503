#pragma once

#include "content/scenery/Stage.h"

namespace MiniGame::TugOfWar {

/// What the meadow must leave open.
inline constexpr Rect kPitArea{{-3.9f, -2.9f}, {3.9f, 2.9f}};

/// The bubbling mud between the wagons, which splashes when a chicken lands in it.
void AddMudPit(Scenery::Stage& stage);

}
