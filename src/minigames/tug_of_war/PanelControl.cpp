/*
 * Turns taps into pulls on the running round. The visible tutorial also serves as the sign that
 * play has yet to begin.
 */
#include "minigames/tug_of_war/PanelControl.h"

#include "foundation/settings/HapticManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/tug_of_war/TugOfWarController.h"

namespace MiniGame::TugOfWar {

void PanelControl::OnStart() {
    _controller = RunningGame<TugOfWarController>();
}

void PanelControl::OnTapPull() {
    if (_controller->IsGameOver()) {
        return;
    }
    if (_tutorial->IsActive()) {
        // Hidden first, so later taps skip the start. This tap still goes on to pull.
        SetTutorial(false);
        _controller->StartGame();
    }
    _controller->PlayerPull();
    HapticManager::Vibrate(HapticPreset::LightImpact);
}

void PanelControl::OnClickEnergyDrink() {
    UIHelper::SingleInteractUIWithEffect([this] { _controller->UseEnergyDrink(); });
}

}
