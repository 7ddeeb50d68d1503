#pragma once

#include "minigame/panels/PanelInfoBase.h"

namespace MiniGame::BreakingIce {

/// The heads-up bar, with a hint until the round starts.
class PanelInfo final : public PanelInfoBase {
public:
    struct Setup {
        PanelInfoBase::Setup headsUp;
        Ref<Entity> tutorialTxt;
    };
    explicit PanelInfo(const Setup& setup) : PanelInfoBase(setup.headsUp), _tutorialTxt(setup.tutorialTxt) {}

private:
    void OnEnable() override;

    Ref<Entity> _tutorialTxt;
};

}
