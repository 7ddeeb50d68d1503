#pragma once

#include "engine/core/Signal.h"

namespace MiniGame::Hopscotch {

struct EventManager {
    /// The human has landed on a step, and more steps remain.
    static inline Signal<> OnPlayerFinishJump;
};

}
