/*
 * Decides the race by counting finishers against a fixed number of places. Finish and elimination
 * signals arrive through listeners set in OnEnable() and end in GameWin() or GameLose().
 * Multi-touch is switched on by OnEnable() and UnpauseGame(), and off by pausing, disabling and
 * the end of the round. A revive puts the human back at the checkpoint, unless it had already
 * finished.
 */
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/controls/PanelUniversalTopDownControl.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/floor_is_lava/CheckPoint.h"
#include "minigames/floor_is_lava/MapController.h"
#include "minigames/floor_is_lava/PlayerEliminate.h"

namespace MiniGame::TheFloorIsLava {

TheFloorIsLavaController::TheFloorIsLavaController(const Setup& setup)
    : MiniGameController(setup.round), CheckPoint(setup.checkPoint), _mapController(setup.mapController),
      _limitPlayerFinishChallenge(setup.limitPlayerFinishChallenge) {}

MapController& TheFloorIsLavaController::MapController() const {
    return *_mapController;
}

void TheFloorIsLavaController::OnCreate() {
    // Once: it ends with the round and does not come back with a revive.
    SoundManager::PlayAudioLoop(SoundType::SFX_Lava, {this, [this] { return !IsGameOver(); }});
}

void TheFloorIsLavaController::OnEnable() {
    MiniGameController::OnEnable();
    Listen(EventManager::OnPlayerFinishChallenge, &TheFloorIsLavaController::OnPlayerFinishChallenge);
    Listen(EventManager::OnPlayerEliminate, &TheFloorIsLavaController::OnPlayerEliminate);
    Input::SetMultiTouchEnabled(true);
}

void TheFloorIsLavaController::OnDisable() {
    MiniGameController::OnDisable();
    // The loop's own condition only watches for the end of the round, so a controller disabled
    // before that has to silence the lava here.
    SoundManager::StopAudio(SoundType::SFX_Lava);
    Input::SetMultiTouchEnabled(false);
}

void TheFloorIsLavaController::PauseGame() {
    MiniGameController::PauseGame();
    Input::SetMultiTouchEnabled(false);
}

void TheFloorIsLavaController::UnpauseGame() {
    MiniGameController::UnpauseGame();
    Input::SetMultiTouchEnabled(true);
}

void TheFloorIsLavaController::OnGameOver() {
    MiniGameController::OnGameOver();
    Input::SetMultiTouchEnabled(false);
}

void TheFloorIsLavaController::OnPlayerFinishChallenge(PlayerBase& player) {
    // Humans and bots share the places. With a limit of 3, a human among the first three wins, a
    // bot in third place makes the human lose, and a fourth finisher is ignored.
    if (_totalPlayerFinish >= _limitPlayerFinishChallenge) {
        return;
    }
    ++_totalPlayerFinish;
    Log::Info("on player finish");
    if (player.IsHuman()) {
        GameWin();
    } else if (_totalPlayerFinish == _limitPlayerFinishChallenge) {
        GameLose(LoseReason::Fail);
    }
}

void TheFloorIsLavaController::OnPlayerEliminate(PlayerBase& player) {
    if (player.IsHuman()) {
        GameLose(LoseReason::Fail);
    }
}

void TheFloorIsLavaController::Timeup() {
    // The loss is declared with its own reason, TimeOut, before the remaining runners are
    // eliminated one by one.
    GameLose(LoseReason::TimeOut);
    for (const Ref<PlayerBase>& runner : _playersAlive) {
        if (runner->IsOnGround && !runner->IsSafe()) {
            runner->Anim().TransitionCharacterState(CharacterAnimState::IDLE);
        }
        runner->Eliminate();
    }
}

void TheFloorIsLavaController::OnRevivePlayer() {
    if (_player->IsSafe()) {
        // It crossed the line just after the loss, and nobody can finish twice.
        ShowReviveCountdown({this, &MiniGameController::GameWin});
        // Returning here skips the move to the checkpoint and the time reset; the win comes as the
        // countdown's callback.
        return;
    }
    MiniGameController::OnRevivePlayer();
    Entity& human = _player->GetEntity();
    // Ends the sinking and, through its OnDisable(), makes the body non-kinematic again. Left
    // enabled, it would keep lowering the runner from the checkpoint and finally deactivate it.
    human.Get<PlayerEliminate>().SetEnabled(false);
    human.SetPosition(CheckPoint->GetEntity().Position());
    _player->Revive();

    MiniGameUIManager& panels = *MiniGameUIManager::Instance;
    panels.Get<PanelUniversalTopDownControl>().JoyStick().ResetHandle();
    panels.Show<PanelUniversalTopDownControl>();
    ResetTime();
}

}
