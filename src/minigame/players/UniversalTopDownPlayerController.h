#pragma once

#include "minigame/players/PlayerBase.h"

class Joystick;
class ParticleEmitter;

namespace MiniGame {

/// A human steered by the joystick of `PanelUniversalTopDownControl`, relative to a camera that looks down on the
/// course. Crossing a "Finish Line" wins the round.
class UniversalTopDownPlayerController final : public PlayerBase {
public:
    enum class DeadType { None, Fall, Ragdoll };

    struct Setup {
        float moveSpeed = 1;
        Ref<ParticleEmitter> smokeRunFX;
        DeadType deadType = DeadType::None;
        bool moveByRigidbody = false;
    };
    explicit UniversalTopDownPlayerController(const Setup& setup);

    /// Launches it, on the ground or not.
    void ForceJump(float jumpForce);
    void Revive() override;

    Signal<> JumpEvent;
    Signal<float> JumpCustomForceEvent;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void Move(Vec2 input, float moveSpeed) override;
    void OnPlayerJump() override;
    void OnEliminate() override;
    void OnFinishChallenge() override;
    void ChangeState(PlayerState newState);

    Ref<Entity> _mainCamera;
    Ref<Joystick> _joystick;
    float _moveSpeed;
    Ref<ParticleEmitter> _smokeRunFX;
    PlayerState _state = PlayerState::IDLE;
    bool _cooldownForceJump = false;
    DeadType _deadType;
};

}
