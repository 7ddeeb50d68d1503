/*
 * Chooses the map on enabling, hands its bots to the human as targets, and counts the enemies that
 * fall until the round is won. OnEnable has to run before InitInfo, which shows the size of the
 * list filled there. The win is tested at each enemy's fall and again on a revive.
 */
#include "minigames/shooting_and_knife/ShootingController.h"

#include "engine/core/Random.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigames/shooting_and_knife/FxPool.h"
#include "minigames/shooting_and_knife/MapController.h"
#include "minigames/shooting_and_knife/PanelControl.h"
#include "minigames/shooting_and_knife/Player.h"
#include "minigames/shooting_and_knife/PlayerActionController.h"

namespace MiniGame::ShootingAndKnife {

void ShootingController::OnEnable() {
    MiniGameController::OnEnable();
    const MapController& map = _setup.isTestMap ? *_setup.mapTest : Instantiate(Random::Pick(_setup.maps), GetEntity());
    // The size of this list is the goal against which IsCleared measures _countEnemyDie.
    _playersAlive = map.Bot();
    map.InitInfo(*_player);
    _player.As<ShootingAndKnife::Player>()->PlayerAction().SetTarget(_playersAlive, map.CircleTargets());
    Listen(EventManager::OnPlayerEliminate, &ShootingController::OnPlayerEliminate);
}

void ShootingController::InitInfo(int indexWeapon) {
    MiniGameUIManager::Instance->Get<PanelControl>().SetCountEnemy(static_cast<int>(_playersAlive.size()));
    _player.As<ShootingAndKnife::Player>()->InitInfo(indexWeapon);
    _isArmed = true;
}

void ShootingController::ShowFx(const PoolTemplate& fx, Vec3 position) {
    // A cast to a reference throws std::bad_cast if the pooled object is not an FxPool.
    dynamic_cast<FxPool&>(PoolerController().Spawn(fx)).InitInfo(*this, position);
}

void ShootingController::OnPlayerEliminate(PlayerBase& player) {
    if (player.IsHuman()) {
        return;
    }
    ++_countEnemyDie;
    // With three enemies the third fall gives 3 >= 3 and wins. No falls out of no enemies does not
    // count as cleared.
    if (IsCleared()) {
        GameWin();
    }
}

void ShootingController::OnGameWin() {
    MiniGameController::OnGameWin();
    _player->FinishChallenge();
}

void ShootingController::RevivePlayer() {
    MiniGameController::RevivePlayer();
    if (IsCleared()) {
        GameWin();
    }
}

void ShootingController::OnRevivePlayer() {
    _player->Revive();
    // On a cleared field the base's part is left out, because RevivePlayer goes on to GameWin.
    if (!IsCleared()) {
        MiniGameController::OnRevivePlayer();
    }
}

}
