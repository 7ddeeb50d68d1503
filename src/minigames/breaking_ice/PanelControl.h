#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::BreakingIce {

/// Sees to it that the joystick shows once the round has started.
class PanelControl final : public UIPanelBase {
    void OnEnable() override;
};

}
