#pragma once

#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

/// A trap that is always on, and never moves.
class LazerWall final : public Trap {};

}
