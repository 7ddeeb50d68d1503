#pragma once

#include "engine/tween/Tween.h"
#include "minigames/shooting_and_knife/CharacterActionController.h"

namespace MiniGame::ShootingAndKnife {

class BotController;

/// An enemy attacks whenever its cooldown is over and the human is in range, and chases the human from then on.
class BotActionController final : public CharacterActionController {
public:
    /// The gun with which an enemy fires a fan.
    static constexpr int kFanGun = 3;

    explicit BotActionController(Setup setup) : CharacterActionController(std::move(setup)) {}

    void InitInfo(BotController& bp);

private:
    void OnFrame() override;
    void Attack(PlayerBase& target) override;
    void GetBullet() override;
    void GetThrow() override;
    void GetMeleeAttack() override;
    void SpawnBulletFan(int bulletCount, float totalAngle) const;
    /// `then` runs at the end of the turn, and not at all when there is nothing to turn to or it has fallen by then.
    void TurnToTarget(Action then = {});

    Ref<BotController> _botController;
    Tween _turn;
};

}
