/*
 * Looks up the round's player once at the start and passes jump clicks on to it; with no player
 * held, a click does nothing.
 */
#include "minigame/controls/PanelUniversalTopDownControl.h"

#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {

void PanelUniversalTopDownControl::OnStart() {
    _player = RunningGame()->Player().As<UniversalTopDownPlayerController>();
}

void PanelUniversalTopDownControl::OnClickJump() {
    if (_player) {
        _player->JumpEvent();
    }
}

}
