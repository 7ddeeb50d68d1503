#pragma once

#include "minigame/players/PlayerBase.h"

class ParticleEmitter;

namespace MiniGame::BreakingIce {

enum class BotState { IDLE, RUN, FALL, DANCE };

/// Wanders over the floor, and when it starts to shake mostly has the sense to run to a still cube nearby.
class BotBehavior final : public PlayerBase {
public:
    struct Setup {
        float speed = ConstValue::MoveSpeed;
        Ref<ParticleEmitter> smokeRunFX;
    };
    explicit BotBehavior(const Setup& setup) : PlayerBase(true), _speed(setup.speed), _smokeRunFX(setup.smokeRunFX) {}

    BotState State() const { return _state; }
    /// Dances, unless it has fallen.
    void FinishChallenge() override;
    /// The places of the still cubes within that distance along the floor.
    std::vector<Vec3> GetSafesLocation(float radius) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void OnGameStart() { MoveToRandomPos(); }
    void OnMapReverted() { MoveToRandomPos(); }
    void OnMapStartChange();
    void MoveToRandomPos();
    void MoveToSafePlace();
    void RunTo(Vec3 target);
    Vec3 GetDirection() const;
    void ChangeState(BotState newState);

    float _speed;
    BotState _state = BotState::IDLE;
    Vec3 _tempTarget;
    /// Its x and z.
    Vec2 _tempTarget2;
    Ref<ParticleEmitter> _smokeRunFX;
};

}
