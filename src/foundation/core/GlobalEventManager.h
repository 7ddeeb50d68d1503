#pragma once

#include "engine/core/Signal.h"

namespace Global {

/// The signals that any screen may raise or hear.
struct EventManager {
    /// True blocks every touch until a later false. Blocks do not nest.
    static inline Signal<bool> BlockUIRaycast;
    /// The previous and the current coin balance.
    static inline Signal<int, int> OnUpdateCoin;
};

}
