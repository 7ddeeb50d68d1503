#pragma once

#include "engine/scene/Entity.h"
#include "engine/scene/Template.h"
#include "minigame/round/MiniGameController.h"

namespace MiniGame::TugOfWar {

class GroupPlayer;

/// Two teams and their rope hang on one moving point. Taps speed it towards the player's side, and the enemy's steady
/// pull towards the other.
class TugOfWarController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        /// At its parent's origin, with its right axis and its parent's pointing to the player's side.
        Ref<Entity> battle;
        /// The speed that one tap of a team of strength 1 adds.
        float pullForce = 0.5f;
        Ref<GroupPlayer> playerGroup, enemyGroup;
        /// The physical rope, made under the battle point when the round ends.
        Template<Entity> ropeReal;
        /// The drawn rope, shown during play.
        Ref<Entity> ropeFake;
    };
    explicit TugOfWarController(Setup setup);

    Entity& Battle() const { return *_battle; }
    GroupPlayer& PlayerGroup() const { return *_playerGroup; }
    GroupPlayer& EnemyGroup() const { return *_enemyGroup; }
    /// The battle point's speed towards the player's side.
    float Direction() const { return _direction; }
    float PowerMultiply() const { return _powerMultiply; }

    void PlayerPull();
    /// Each one multiplies the gain of a tap and the top speed again.
    void UseEnergyDrink();

    Signal<> onPull, onEnergyDrink;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnGameWin() override;
    void Timeup() override { CalculateResult(); }
    void OnGameLose(float delayShowLose) override;
    void OnGameOver() override;
    void OnRevivePlayer() override;

    void OnPlayerEliminate(PlayerBase& player);
    void ValidateForce();
    void CalculateResult();
    bool EndedOnTime() const { return _roundTime == 0; }

    Ref<Entity> _battle;
    float _direction = 0;
    float _pullForce;
    Ref<GroupPlayer> _playerGroup, _enemyGroup;
    float _powerMultiply = 1;
    Template<Entity> _ropeReal;
    Ref<Entity> _ropeRealTemp, _ropeFake;
    std::vector<Ref<PlayerBase>> _eliminatedPlayers;
};

}
