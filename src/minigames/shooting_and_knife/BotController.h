#pragma once

#include "minigames/shooting_and_knife/Fighter.h"

namespace MiniGame::ShootingAndKnife {

class BotActionController;
class BotMoveController;

/// One enemy: a chicken with a weapon, or a beast that strikes from close by.
class BotController final : public Fighter {
public:
    struct Setup {
        Fighter::Setup fighter;
        BotMode botMode = BotMode::Range;
        /// False when its model is already under it.
        bool isLoadSkin = true;
        Weapon weapon;
        Ref<BotMoveController> botMoveController;
        Ref<ShootingAndKnife::BotActionController> botActionController;
    };
    explicit BotController(Setup setup);

    /// Shows its weapon, unless it fights without one.
    void InitInfo() const;
    void StartGame() override;
    /// It stops wandering and chases the human, for the rest of the round.
    void ChangeFollow() { _isFollowPlayer = true; }
    bool IsFollowPlayer() const { return _isFollowPlayer; }
    ShootingAndKnife::BotActionController& BotActionController() const;

    /// An attack clip is playing.
    bool isAttack = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHurt() override { ChangeFollow(); }
    void Die() override;

    bool _isLoadSkin;
    bool _isFollowPlayer = false;
    Ref<BotMoveController> _botMoveController;
    Ref<ShootingAndKnife::BotActionController> _botActionController;
};

}
