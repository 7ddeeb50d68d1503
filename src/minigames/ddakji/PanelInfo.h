/*
 * The shared info panel under this game's own type, unchanged.
 */
#pragma once

#include "minigame/panels/PanelInfoBase.h"

namespace MiniGame::DdakjiOnePaper {

class PanelInfo final : public PanelInfoBase {
public:
    explicit PanelInfo(const Setup& setup) : PanelInfoBase(setup) {}
};

}
