#pragma once

#include "minigame/panels/PanelInfoBase.h"

namespace MiniGame::Hopscotch {

/// The clock and the players left.
class PanelInfo final : public PanelInfoBase {
public:
    explicit PanelInfo(const Setup& setup) : PanelInfoBase(setup) {}
};

}
