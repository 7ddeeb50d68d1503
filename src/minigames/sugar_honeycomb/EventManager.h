#pragma once

#include "engine/core/Signal.h"

namespace MiniGame::SugarHoneycomb {

inline constexpr int kTracingStep = 1, kBreakingStep = 2;

struct EventManager {
    /// With the step that begins, or begins again after a revive.
    static inline Signal<int> OnActiveStep;
};

}
