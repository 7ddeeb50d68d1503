#pragma once

#include "minigame/players/PlayerBase.h"
#include "minigames/arena_support/HealthBarController.h"
#include "minigames/arena_support/PoolObject.h"

namespace MiniGame::ShootingAndKnife {

class ShootingController;

/// What the human and the enemies share: a weapon, health, and a bar that shows it.
class Fighter : public PlayerBase {
public:
    struct Setup {
        /// It dies when its damage exceeds this, not when it reaches it.
        float health = 0;
        Template<HealthBarController> healthBarPrefab;
        Ref<Entity> pointHealth;
        PoolTemplate fxHitBlood;
    };
    struct Weapon {
        int indexGun = 0;
        /// Of one projectile or blow.
        float damage = 0;
        /// Multiplies a projectile's own speed.
        float speedBullet = 0;
    };

    /// One hit. The dead, and a human who has won, take none.
    void TakeDamage(float damage);
    virtual void StartGame() { _isStartGame = true; }

    /// Alive, in a round that has started.
    bool IsFighting() const { return IsAlive && _isStartGame; }
    bool IsModeShooting() const { return _isModeShooting; }
    BotMode Mode() const { return _botMode; }
    const Weapon& HeldWeapon() const { return _weapon; }
    float Health() const { return _setup.health; }
    float DamageTaken() const { return _damageTaken; }
    Vec3 Position() const { return GetEntity().Position(); }

    /// The clips that go with its weapon. `onEnter` runs only when it was not idle already.
    void AnimIdle(const Action& onEnter = {}) const;
    void AnimRun() const;
    void AnimAttack(Action onEnd) const;

protected:
    Fighter(Setup setup, BotMode botMode, const Weapon& weapon)
        : _weapon(weapon), _setup(std::move(setup)), _botMode(botMode) {}

    void OnStart() override;
    /// At every hit, the last one too.
    virtual void OnHurt() = 0;
    /// Once it has gone limp.
    virtual void Die() = 0;

    void ShowWeapon() const;
    void RestoreHealth();

    Ref<ShootingController> _shootingController;
    Weapon _weapon;
    bool _isStartGame = false;

private:
    void Cry();

    Setup _setup;
    BotMode _botMode;
    Ref<HealthBarController> _healthBarController;
    float _damageTaken = 0;
    bool _isModeShooting = false;
    /// The hurt cry is in its quiet time.
    bool _isPlayFall = false;
};

}
