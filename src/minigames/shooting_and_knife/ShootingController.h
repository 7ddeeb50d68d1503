#pragma once

#include "minigame/round/MiniGameController.h"
#include "minigames/arena_support/PoolerController.h"

namespace MiniGame::ShootingAndKnife {

class MapController;

/// A round in the arena, with guns or with knives. It starts when the human has chosen a weapon and is won when every
/// enemy is down. `StartGame` is never called, so its clock never runs.
class ShootingController final : public MiniGameController {
public:
    struct Setup {
        /// A `ShootingAndKnife::Player`.
        Ref<PlayerBase> player;
        /// Guns, or else things to throw.
        bool isModeShooting = false;
        /// Plays in `mapTest`, which is already placed, and not in one of `maps`.
        bool isTestMap = false;
        Ref<MapController> mapTest;
        std::vector<Template<MapController>> maps;
        Ref<::PoolerController> poolerController;
    };
    explicit ShootingController(Setup setup) : MiniGameController({.player = setup.player}), _setup(std::move(setup)) {}

    bool IsModeShooting() const { return _setup.isModeShooting; }
    ::PoolerController& PoolerController() const { return *_setup.poolerController; }
    bool HasPlayBegun() const override { return _isArmed; }

    /// Arms the human, and sets the enemy counter.
    void InitInfo(int indexWeapon);
    /// Plays a pooled `FxPool` at a place in the world.
    void ShowFx(const PoolTemplate& fx, Vec3 position);
    /// Wins the round if the last enemy fell after the human did.
    void RevivePlayer() override;

private:
    void OnEnable() override;
    void OnUpdate() override {}
    void OnGameWin() override;
    void Timeup() override {}
    void OnRevivePlayer() override;
    void OnPlayerEliminate(PlayerBase& player);
    bool IsCleared() const { return _countEnemyDie > 0 && _countEnemyDie >= std::ssize(_playersAlive); }

    Setup _setup;
    int _countEnemyDie = 0;
    bool _isArmed = false;
};

}
