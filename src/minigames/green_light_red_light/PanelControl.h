#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::GreenLightRedLight {

/// The shield button, good once in a round.
class PanelControl final : public UIPanelBase {
public:
    explicit PanelControl(Ref<Entity> buttonShield) : _buttonShield(buttonShield) {}

    void OnClickShield();

private:
    Ref<Entity> _buttonShield;
};

}
