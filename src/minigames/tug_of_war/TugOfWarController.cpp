/*
 * Reduces the contest to one speed, `_direction`, which taps raise and the enemy's pull wears
 * down, and moves the battle point by it each update. When time runs out, the point's side decides
 * the round. The end swaps the drawn rope for a physical one, and OnRevivePlayer swaps them back
 * and resets the point, the speed and the clock.
 */
#include "minigames/tug_of_war/TugOfWarController.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/PanelInfo.h"
#include "minigames/tug_of_war/PanelTutorial.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kEnergyDrinkBoost = 1.5f;
constexpr float kEnemyTopSpeed = 1;
/// Drinks have no limit, and much faster than this the teams would skip the dead zone and the marker its line.
constexpr float kFastestTravel = 12;
constexpr std::size_t kRevivedMembers = 3;

}

TugOfWarController::TugOfWarController(Setup setup)
    : MiniGameController(std::move(setup.round)), _battle(setup.battle), _pullForce(setup.pullForce),
      _playerGroup(setup.playerGroup), _enemyGroup(setup.enemyGroup), _ropeReal(std::move(setup.ropeReal)),
      _ropeFake(setup.ropeFake) {}

void TugOfWarController::OnEnable() {
    MiniGameController::OnEnable();
    Listen(EventManager::OnPlayerEliminate, &TugOfWarController::OnPlayerEliminate);
}

void TugOfWarController::PlayerPull() {
    // With a tap force of 0.5, a full team of strength 1 and one drink, a tap adds 0.75.
    _direction += _pullForce * _playerGroup->PullForce() * _powerMultiply;
    onPull();
}

void TugOfWarController::UseEnergyDrink() {
    _powerMultiply *= kEnergyDrinkBoost;
    onEnergyDrink();
}

void TugOfWarController::OnUpdate() {
    _direction -= _enemyGroup->PullForce() * Time::Delta();
    ValidateForce();
    // The cap limits the movement, not `_direction`. Six drinks allow about 11.4, while a seventh
    // allows 17.1, of which 12 is used.
    _battle->Translate(kRight * (std::min(_direction, kFastestTravel) * Time::Delta()));
}

void TugOfWarController::ValidateForce() {
    // Taps add without a limit of their own, so several between two updates are cut back here to
    // the top speed, 1 without a drink.
    _direction = std::clamp(_direction, -kEnemyTopSpeed, _powerMultiply);
}

void TugOfWarController::CalculateResult() {
    // A point exactly at the middle counts as a loss.
    if (_battle->LocalPosition().x > 0) {
        GameWin();
    } else {
        GameLose(LoseReason::Fail);
    }
}

void TugOfWarController::OnGameWin() {
    MiniGameController::OnGameWin();
    _playerGroup->Dance();
    // The guards step in just when the clock ran out. A team beaten earlier is not handed to them.
    if (EndedOnTime()) {
        _enemyGroup->Execute();
    }
}

void TugOfWarController::OnGameLose(float delayShowLose) {
    MiniGameController::OnGameLose(delayShowLose);
    _enemyGroup->Dance();
    if (EndedOnTime()) {
        _playerGroup->Execute();
    }
}

void TugOfWarController::OnGameOver() {
    MiniGameController::OnGameOver();
    _ropeFake->SetActive(false);
    _ropeRealTemp = Instantiate(_ropeReal, *_battle);
}

void TugOfWarController::OnPlayerEliminate(PlayerBase& player) {
    _eliminatedPlayers.emplace_back(player);
}

void TugOfWarController::OnRevivePlayer() {
    // Hiding comes before ReviveGroup, since the fallen can include members it is about to bring
    // back. The exchange also empties the list for the next fall.
    for (const Ref<PlayerBase> fallen : std::exchange(_eliminatedPlayers, {})) {
        fallen->GetEntity().SetActive(false);
    }
    _battle->SetLocalPosition({});
    // Must run before ResetTime, because EndedOnTime reads the clock. After a timeout those still
    // counted return, otherwise the last three.
    _playerGroup->ReviveGroup(EndedOnTime() ? std::nullopt : std::optional(kRevivedMembers));
    ResetTime();

    _ropeRealTemp->Destroy();
    _ropeFake->SetActive(true);
    _direction = 0;

    MiniGameUIManager::Instance->Get<PanelTutorial>().GetEntity().SetActive(true);
    ShowReviveCountdown({this, [] {
                             MiniGameUIManager::Instance->Get<PanelTutorial>().GetEntity().SetActive(false);
                             // The game over stopped the panel's updates, so they are started
                             // again when the countdown ends.
                             MiniGameUIManager::Instance->Get<PanelInfo>().StartUpdate();
                         }});
}

}
