/*
 * Pairs the two panels of a step and routes highlight calls to the safe one.
 */
#pragma once

#include "minigames/hopscotch/Glass.h"

namespace MiniGame::Hopscotch {

enum class Side { Left, Right };

/// Two panels side by side, one of them weak.
struct BridgeStep {
    Ref<Glass> LeftGlass, RightGlass;

    Glass& GlassOn(Side side) const { return side == Side::Left ? *LeftGlass : *RightGlass; }
    // Meaningful only after both panels are set up; until then neither is weak and the left is
    // returned.
    Glass& SafeGlass() const { return LeftGlass->IsWeak() ? *RightGlass : *LeftGlass; }

    void ShowHighLight(float showTime) const { SafeGlass().ShowHighLight(showTime); }
    void DisableHighLight() const { SafeGlass().DisableHighLight(); }
};

}
