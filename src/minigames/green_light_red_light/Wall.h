#pragma once

#include "engine/scene/Component.h"

namespace MiniGame::GreenLightRedLight {

/// Marks a wall of the track.
class Wall final : public Component {};

}
