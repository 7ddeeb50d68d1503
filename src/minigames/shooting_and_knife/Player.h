#pragma once

#include "minigames/shooting_and_knife/Fighter.h"

namespace MiniGame::ShootingAndKnife {

class PlayerActionController;
class PlayerMoveController;

/// The human of the arena. It is never eliminated: its death loses the round.
class Player final : public Fighter {
public:
    struct Setup {
        Fighter::Setup fighter;
        /// By weapon index.
        std::vector<float> damageGun, speedBulletGun;
        Ref<PlayerMoveController> playerMove;
        Ref<PlayerActionController> playerAction;
    };
    explicit Player(Setup setup);

    /// Takes up weapon `i`.
    void InitInfo(int i);
    void AnimWin();
    void Revive() override;
    PlayerActionController& PlayerAction() const;

    /// The joystick is released.
    bool isStopMove = false;

private:
    void OnStart() override;
    void OnHurt() override;
    void Die() override;
    void OnFinishChallenge() override;
    void Halt() const;

    std::vector<float> _damageGun, _speedBulletGun;
    Ref<PlayerMoveController> _playerMove;
    Ref<PlayerActionController> _playerAction;
};

}
