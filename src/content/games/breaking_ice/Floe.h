#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::BreakingIce {

class MapController;

inline constexpr float kCubeSize = 1.12f;
inline constexpr int kFloeColumns = 8, kFloeRows = 13;
inline constexpr Vec2 kFloeSize{kFloeColumns * kCubeSize, kFloeRows* kCubeSize};

/// The floor of ice cubes, its top centred on the origin.
MapController& AddFloe(Entity& root);

}
