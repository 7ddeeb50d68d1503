#pragma once

#include "minigame/players/PlayerBase.h"

class ParticleEmitter;

namespace MiniGame::TheFloorIsLava {

class MoveDirection;

enum class BotState { IDLE, RUN, WAIT_TO_JUMP, JUMPING, DANCE };

/// A bot that runs from waypoint to waypoint, now and then astray. It leaves the ground only by pistons.
class BotBehavior final : public PlayerBase {
public:
    struct Setup {
        float speed = ConstValue::MoveSpeed;
        Ref<ParticleEmitter> smokeRunFX;
    };
    explicit BotBehavior(const Setup& setup);

    void ForceJump(float jumpForce);
    void FinishChallenge() override;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void Move(Vec2 input, float moveSpeed) override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnEliminate() override;

    void OnGameStart();
    void ChangeState(BotState state);
    void GetNextTarget(const MoveDirection& current);
    void MoveToTarget();
    Vec3 GetDirection() const;

    float _speed;
    BotState _state = BotState::IDLE;
    Ref<MoveDirection> _target;
    /// A sideways bias on the heading, until the next waypoint.
    Vec3 _dumbDirection;
    Ref<ParticleEmitter> _smokeRunFX;
};

}
