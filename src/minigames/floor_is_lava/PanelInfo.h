#pragma once

#include "minigame/panels/PanelInfoBase.h"

namespace MiniGame::TheFloorIsLava {

/// The heads-up bar, with the places taken at the finish.
class PanelInfo final : public PanelInfoBase {
public:
    struct Setup {
        PanelInfoBase::Setup headsUp;
        Ref<Label> playerFinishTxt;
    };
    explicit PanelInfo(const Setup& setup);

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowPlaces();

    Ref<Label> _playerFinishTxt;
    int _totalPlayerFinish = 0;
};

}
