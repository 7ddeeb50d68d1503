#pragma once

#include "minigame/players/PlayerBase.h"

class Joystick;
class ParticleEmitter;

namespace MiniGame {

/// A human steered by the joystick of `PanelUniversal3rdPersonControl`, relative to a camera that orbits it. Once the
/// round has started, it strikes a pose whenever the stick is released. It dances at a "Finish Line"; winning is left
/// to the game.
class Universal3rdPersonPlayerController final : public PlayerBase {
public:
    static inline Signal<> JumpEvent;
    static inline Signal<float> JumpCustomForceEvent;

    struct Setup {
        /// Two guides: one is turned to the camera's heading, and its child is placed at the stick's value.
        Ref<Entity> cameraDirection, directionPointer;
        float moveSpeed = 1;
        Ref<ParticleEmitter> smokeRunFX;
    };
    explicit Universal3rdPersonPlayerController(const Setup& setup);

    void Revive() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Move(Vec2 input, float moveSpeed) override;
    void OnPlayerJump() override { ChangeState(PlayerState::JUMPING); }
    void OnEliminate() override;
    void ChangeState(PlayerState newState);

    Ref<Entity> _mainCamera;
    Ref<Joystick> _joystick;
    Ref<Entity> _playerRender, _cameraDirection, _directionPointer;
    float _moveSpeed;
    Ref<ParticleEmitter> _smokeRunFX;
    PlayerState _state = PlayerState::IDLE;
};

}
