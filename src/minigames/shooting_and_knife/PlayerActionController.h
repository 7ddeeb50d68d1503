#pragma once

#include "minigames/shooting_and_knife/CharacterActionController.h"

namespace MiniGame::ShootingAndKnife {

class Player;

/// The human attacks on its own, one projectile at a time, whenever it stands still.
class PlayerActionController final : public CharacterActionController {
public:
    explicit PlayerActionController(Setup setup) : CharacterActionController(std::move(setup)) {}

    void InitInfo(Player& player);

private:
    void OnFrame() override;
    void Attack(PlayerBase& target) override;
    void GetBullet() override { Release(BulletPrefab()); }
    void GetThrow() override { Release(ThrowPrefab()); }
    void Release(const PoolTemplate& prefab) const;
    /// At once. Answers whether there was anything to turn to.
    bool TurnToTarget() const;

    Ref<Player> _playerController;
    bool _isAttacking = false;
};

}
