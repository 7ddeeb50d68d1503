#pragma once

#include "engine/scene/Component.h"

namespace MiniGame::TheFloorIsLava {

/// Marks a place where runners leave the ground.
class JumpPosition final : public Component {};

}
