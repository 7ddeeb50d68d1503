#pragma once

#include "content/scenery/Stage.h"

namespace MiniGame::TugOfWar {

/// The mud fills about the oval inside it.
inline constexpr Rect kPitArea{{-4.2f, -3.3f}, {4.2f, 3.3f}};

/// The bubbling mud between the wagons, which splashes when a chicken lands in it.
void AddMudPit(Scenery::Stage& stage);

}
