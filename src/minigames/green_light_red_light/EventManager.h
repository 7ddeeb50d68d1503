#pragma once

#include "engine/core/Signal.h"

namespace MiniGame::GreenLightRedLight {

/// The doll's lights.
struct EventManager {
    static inline Signal<> OnRedLightShow;
    /// With the seconds that it will last.
    static inline Signal<float> OnGreenLightShow;
};

}
