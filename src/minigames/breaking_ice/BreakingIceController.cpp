/*
 * Times the floor's cycles and decides how the round ends. `OnUpdate` counts down only while the
 * floor is at rest and enough of the round is left, then hands over to the map. The human's
 * elimination loses the round, while a bot's leaves it running.
 */
#include "minigames/breaking_ice/BreakingIceController.h"

#include "engine/render/Camera.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/cameras/ScreenFit.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/breaking_ice/MapController.h"

namespace MiniGame::BreakingIce {

BreakingIceController::BreakingIceController(const Setup& setup)
    : MiniGameController(setup.round), _mapController(setup.mapController), _mapCooldownTime(setup.mapCooldownTime),
      _waitCountDown(setup.mapCooldownTime), _minScreenRatio(setup.minScreenRatio) {}

void BreakingIceController::OnCreate() {
    _playerSpawnPos = _player->GetEntity().Position();
    FitToScreen(*Camera::Main(), _minScreenRatio);
}

void BreakingIceController::OnEnable() {
    MiniGameController::OnEnable();
    Listen(MiniGame::EventManager::OnPlayerEliminate, &BreakingIceController::OnPlayerEliminate);
}

void BreakingIceController::OnUpdate() {
    // With the map's default times a cycle needs at least 2 + 2 / 2 = 3 seconds. The countdown
    // stands still during a cycle, so the pause is measured from its end.
    if (_mapController->InAction() || _gameTime < _mapController->GetMinDropTime()) {
        return;
    }
    _waitCountDown -= Time::Delta();
    if (_waitCountDown <= 0) {
        _waitCountDown = _mapCooldownTime;
        _mapController->StartAction();
    }
}

void BreakingIceController::OnPlayerEliminate(PlayerBase& player) {
    if (player.IsHuman()) {
        GameLose(LoseReason::Fail);
    }
}

void BreakingIceController::Timeup() {
    // Being alive is not enough: a human whose movement is already restricted loses as well.
    if (_player->IsAlive && !_player->IsRestrictMovement()) {
        GameWin();
    } else {
        GameLose(LoseReason::TimeOut);
    }
}

void BreakingIceController::OnGameWin() {
    MiniGameController::OnGameWin();
    for (const Ref<PlayerBase>& player : _playersAlive) {
        player->SetEnabled(false);
        if (player->IsAlive) {
            player->FinishChallenge();
        }
    }
}

void BreakingIceController::OnRevivePlayer() {
    MiniGameController::OnRevivePlayer();
    Entity& human = _player->GetEntity();
    human.SetPosition(_playerSpawnPos);
    _player->Revive();
    // After a quick revive it is still sinking, fast enough to go through the floor.
    human.Get<Rigidbody>().SetVelocity({});
    // The map drops its running cycle on a revive, so a full pause gives the human time before the
    // next one.
    _waitCountDown = _mapCooldownTime;
}

}
