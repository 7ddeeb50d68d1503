#pragma once

#include "engine/core/Signal.h"

namespace MiniGame::BreakingIce {

/// The floor's cycles.
struct EventManager {
    /// A cycle has begun: its cubes are already shaking.
    static inline Signal<> OnMapStartChange;
    /// A cycle has ended, and the floor is whole.
    static inline Signal<> OnMapReverted;
};

}
