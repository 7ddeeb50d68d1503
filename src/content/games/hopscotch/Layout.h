#pragma once

#include "engine/core/Math.h"

namespace MiniGame::Hopscotch {

// The bridge runs along +z from the origin, level with the tops of the two silos at a height of 0.
inline constexpr int kStepCount = 6;
inline constexpr float kStepPitch = 3;
inline constexpr float kPaneSize = 2.3f;
/// From the middle of the bridge to the middle of a pane.
inline constexpr float kPaneOffset = 1.33f;
inline constexpr float kBridgeLength = 18.6f;
inline constexpr float kSiloRadius = 4.4f;
inline constexpr Vec3 kStartSilo{0, 0, -kSiloRadius};
inline constexpr Vec3 kFinishSilo{0, 0, kBridgeLength + kSiloRadius};
inline constexpr float kFieldsHeight = -42;

constexpr float StepZ(int step) {
    return kBridgeLength / 2 + (static_cast<float>(step) - (kStepCount - 1) / 2.0f) * kStepPitch;
}

}
