#pragma once

#include "engine/navigation/NavAgent.h"
#include "minigames/shooting_and_knife/RunEffect.h"

namespace MiniGame::ShootingAndKnife {

class BotController;

/// An enemy strolls about where it began until it is roused, and then keeps the human within its range. It stands
/// still while it attacks.
class BotMoveController final : public Component {
public:
    struct Setup {
        float wanderRange = 5;
        Ref<NavAgent> nav;
        Ref<ParticleEmitter> fxRun;
    };
    explicit BotMoveController(const Setup& setup)
        : _wanderRange(setup.wanderRange), _nav(setup.nav), _fxRun(setup.fxRun) {}

    void InitInfo(BotController& bot);
    void StartGame() { MoveToRandomPoint(); }
    void DisableNav() const { _nav->SetEnabled(false); }

private:
    void OnFrame() override;
    void MoveToRandomPoint();
    void Wander();
    void FollowTarget();
    void SetRandomMoveInterval();
    void SetRunning(bool running);
    void Halt() const;
    void TurnTowards(Vec3 direction) const;

    float _wanderRange;
    Ref<NavAgent> _nav;
    RunEffect _fxRun;
    Ref<BotController> _botController;
    Vec3 _centerPoint;
    /// Seconds of game time: how long it has rested, and how long it will.
    float _timer = 0, _moveInterval = 0;
    bool _isMoving = false;
    bool _isWaiting = false;
    /// It has halted for the attack that is playing.
    bool _isChangeFollow = false;
};

}
