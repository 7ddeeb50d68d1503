#pragma once

#include "minigame/players/PlayerBase.h"

class ParticleEmitter;

namespace MiniGame::GreenLightRedLight {

enum class BotState { IDLE, RUN, MAKE_POSE };

/// A rival runner with a route and a speed of its own. It is a little late at every light, and now and then too late.
class BotBehavior final : public PlayerBase {
public:
    explicit BotBehavior(Ref<ParticleEmitter> smokeRunFX) : _smokeRunFX(smokeRunFX) {}

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnEliminate() override;
    void OnFinishChallenge() override;

    void OnGreenLightShow(float seconds);
    Routine IE_StopForRedLight();
    void ChangeState(BotState state);
    void Halt();
    void DoStop();
    void DoPose();
    void UpdatePath();
    void AimAtPath();

    /// One point for each checkpoint, and the index of the one ahead.
    std::vector<Vec3> _path;
    std::size_t _currentPath = 0;
    Vec2 _direction;
    BotState _state = BotState::IDLE;
    Ref<ParticleEmitter> _smokeRunFX;
    float _moveSpeed = 2;
};

}
