/*
 * Ties the bridge to the course of a round: music, landing places for the bots and the human's
 * revive. A revive lights the path again before the jump buttons return, while a human already at
 * the finish skips that and wins.
 */
#include "minigames/hopscotch/HopscotchController.h"

#include "foundation/sound/SoundManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/hopscotch/PanelControl.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kReviveHighLightTime = 3;

}

HopscotchController::HopscotchController(Setup setup)
    : MiniGameController(std::move(setup.round)), _bridge(setup.bridge), _jumpPosition(setup.jumpPosition),
      _endPositions(std::move(setup.endPositions)) {}

void HopscotchController::OnCreate() {
    SoundManager::PlayAudioLoop(SoundType::Music_Hopscotch, {this, [this] { return !IsGameOver(); }});
}

Ref<Entity> HopscotchController::EndPosition() {
    // The index starts at -1, so the first call gives entry 0. With two entries the third call
    // returns an empty reference, and the bot falls back to a jump straight ahead.
    return ++_indexEndPos < std::ssize(_endPositions) ? _endPositions[_indexEndPos] : Ref<Entity>();
}

void HopscotchController::OnGameOver() {
    MiniGameController::OnGameOver();
    SoundManager::StopAudio(SoundType::Music_Hopscotch);
}

void HopscotchController::RevivePlayer() {
    MiniGameController::RevivePlayer();
    if (_player->IsSafe()) {
        GameWin();
    }
}

void HopscotchController::OnRevivePlayer() {
    if (_player->IsSafe()) {
        return;
    }
    ShowReviveCountdown({this, [this] { StartRoutine(IE_ShowPathAgain()); }});
    _player->Revive();
    ResetTime();
}

Routine HopscotchController::IE_ShowPathAgain() {
    _bridge->HighLightPath(kReviveHighLightTime);
    co_await Seconds(kReviveHighLightTime);
    // The buttons come back only when the path is dark again, as at the start.
    MiniGameUIManager::Instance->Get<PanelControl>().ActiveButtons();
}

}
