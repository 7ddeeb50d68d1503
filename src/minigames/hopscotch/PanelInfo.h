#pragma once

#include "minigame/panels/PanelInfoBase.h"

namespace MiniGame::Hopscotch {

/// The clock and the players left, among whom a revived human counts again.
class PanelInfo final : public PanelInfoBase {
public:
    explicit PanelInfo(const Setup& setup) : PanelInfoBase(setup) {}

private:
    void OnEnable() override;
};

}
