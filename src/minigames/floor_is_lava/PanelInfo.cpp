/*
 * Shows how many runners have finished out of the places there are. Each finish event raises the
 * count and redraws the text, and OnStart draws it for the first time.
 */
#include "minigames/floor_is_lava/PanelInfo.h"

#include "engine/ui/Label.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

#include <fmt/core.h>

namespace MiniGame::TheFloorIsLava {

PanelInfo::PanelInfo(const Setup& setup) : PanelInfoBase(setup.headsUp), _playerFinishTxt(setup.playerFinishTxt) {}

void PanelInfo::OnStart() {
    PanelInfoBase::OnStart();
    ShowPlaces();
}

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(EventManager::OnPlayerFinishChallenge, [this](PlayerBase&) {
        ++_totalPlayerFinish;
        ShowPlaces();
    });
}

void PanelInfo::ShowPlaces() {
    const int places = RunningGame<TheFloorIsLavaController>()->LimitPlayerFinishChallenge();
    // Finishers beyond the limit are counted but not shown: with 5 places the text stays at 5/5
    // when a sixth arrives.
    if (_totalPlayerFinish <= places) {
        _playerFinishTxt->SetText(fmt::format("{}/{}", _totalPlayerFinish, places));
    }
}

}
