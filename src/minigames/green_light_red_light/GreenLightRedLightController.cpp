/*
 * Punishes movement while elimination mode is on. The doll switches the mode on through
 * EnableEliminateMode(), at once or after a grace, and the green light signal switches it off. In
 * between, OnUpdate() checks the living runners: a moving bot is tagged and dropped from the list,
 * while a moving human goes through CatchHuman(), where a shield may save it. The human wins by
 * finishing, and a revive leads to a fresh green light.
 */
#include "minigames/green_light_red_light/GreenLightRedLightController.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/controls/PanelUniversal3rdPersonControl.h"
#include "minigame/guards/EliminateManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/green_light_red_light/DollBehavior.h"
#include "minigames/green_light_red_light/EventManager.h"
#include "minigames/green_light_red_light/MapManager.h"
#include "minigames/green_light_red_light/PanelControl.h"

namespace MiniGame::GreenLightRedLight {
namespace {

/// How long a spent shield still protects.
constexpr float kShieldAfterglow = 0.5f;

}

GreenLightRedLightController::GreenLightRedLightController(const Setup& setup)
    : MiniGameController(setup.round), _finishLine(setup.finishLine), _doll(setup.doll), _mapManager(setup.mapManager) {
}

void GreenLightRedLightController::OnEnable() {
    MiniGameController::OnEnable();
    Listen(EventManager::OnGreenLightShow, &GreenLightRedLightController::OnGreenLightShow);
    Listen(MiniGame::EventManager::OnPlayerFinishChallenge, &GreenLightRedLightController::OnPlayerFinishChallenge);
}

void GreenLightRedLightController::EnableEliminateMode(float delay) {
    // Keeps at most one switch-on waiting, so that an earlier grace cannot fire after a newer
    // call.
    _pendingEliminateMode.Kill();
    if (delay == 0) {
        _eliminateModeEnable = true;
    } else {
        _pendingEliminateMode = Tween::After(this, delay, [this] { _eliminateModeEnable = true; });
    }
}

void GreenLightRedLightController::OnGreenLightShow(float) {
    // A grace still running from the last red light would otherwise switch punishment on in the
    // middle of the green one.
    _pendingEliminateMode.Kill();
    _eliminateModeEnable = false;
}

void GreenLightRedLightController::ActiveShield() {
    _playerShieldEnable = true;
    _isPlayerProtected = true;
}

void GreenLightRedLightController::OnUpdate() {
    if (!_eliminateModeEnable) {
        return;
    }
    // The iterator is advanced by hand because erase() returns the next element. The human is
    // never erased here, even when caught.
    for (auto runner = _playersAlive.begin(); runner != _playersAlive.end();) {
        PlayerBase& player = **runner;
        if (!player.IsAlive || !player.IsMoving()) {
            ++runner;
        } else if (player.IsHuman()) {
            CatchHuman();
            ++runner;
        } else {
            EliminateManager::Instance->TagPlayer(player);
            runner = _playersAlive.erase(runner);
        }
    }
}

void GreenLightRedLightController::CatchHuman() {
    // The first catch spends the shield and starts the 0.5 second afterglow. Catches within it
    // find _isPlayerProtected still set and do nothing; a catch after it tags the human and loses
    // the round. A shield that is never needed stays armed.
    if (std::exchange(_playerShieldEnable, false)) {
        CallLater("DisablePlayerProtect", kShieldAfterglow, &GreenLightRedLightController::DisablePlayerProtect);
    } else if (!_isPlayerProtected) {
        EliminateManager::Instance->TagPlayer(*_player);
        GameLose(LoseReason::Fail);
    }
}

void GreenLightRedLightController::OnPlayerFinishChallenge(PlayerBase& player) {
    if (player.IsHuman()) {
        GameWin();
    }
}

void GreenLightRedLightController::Timeup() {
    MiniGameController::Timeup();
    // Turns the doll red without grace, and then everyone left in _playersAlive is tagged, whether
    // moving or not.
    _doll->ForceShowRedLight();
    for (const Ref<PlayerBase>& runner : _playersAlive) {
        EliminateManager::Instance->TagPlayer(*runner);
    }
}

void GreenLightRedLightController::OnGameOver() {
    MiniGameController::OnGameOver();
    // Tags a human who is neither safe nor already dead, whatever ended the round.
    if (!_player->IsSafe() && _player->IsAlive) {
        EliminateManager::Instance->TagPlayer(*_player);
    }
    MiniGameUIManager::Instance->Hide<PanelUniversal3rdPersonControl>();
    MiniGameUIManager::Instance->Hide<PanelControl>();
}

void GreenLightRedLightController::OnRevivePlayer() {
    // Runs before Revive(), so that the traps due for removal are inactive when the human returns.
    _mapManager->UpdateTraps();
    _player->Revive();
    MiniGameUIManager& panels = *MiniGameUIManager::Instance;
    panels.Show<PanelUniversal3rdPersonControl>();
    panels.Get<PanelUniversal3rdPersonControl>().JoyStick().ResetHandle();
    panels.Show<PanelControl>();
    ResetTime();
    // The green light waits for the countdown, and its signal is what turns elimination mode off
    // again.
    ShowReviveCountdown({this, [this] { _doll->ShowGreenLight(); }});
}

}
