/*
 * Turns the stick's value on each physics step into a camera-relative shift of the character's
 * transform, while a small state machine keeps skin and smoke in step. `OnStart` fetches the
 * stick, camera and skin that the step then relies on. Jump requests arrive by signal, and
 * running, posing and idling pass through `ChangeState`, which acts only on a real change.
 */
#include "minigame/players/Universal3rdPersonPlayerController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "minigame/controls/PanelUniversal3rdPersonControl.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {

Universal3rdPersonPlayerController::Universal3rdPersonPlayerController(const Setup& setup)
    : _cameraDirection(setup.cameraDirection), _directionPointer(setup.directionPointer), _moveSpeed(setup.moveSpeed),
      _smokeRunFX(setup.smokeRunFX) {}

void Universal3rdPersonPlayerController::OnEnable() {
    Listen(JumpEvent, [this] { Jump(); });
    Listen(JumpCustomForceEvent, [this](float force) { Jump(force); });
}

void Universal3rdPersonPlayerController::OnStart() {
    _joystick = MiniGameUIManager::Instance->Get<PanelUniversal3rdPersonControl>().JoyStick();
    _mainCamera = Camera::Main()->GetEntity();
    _playerRender = _anim->GetEntity();
}

void Universal3rdPersonPlayerController::OnPhysicsStep() {
    if (const Vec2 direction = _joystick->Direction(); !IsZero(direction)) {
        // Clearing `_isMoving` inside the test makes a release count once. The second half covers
        // a landing with the stick at rest, where `_isMoving` is already false.
        Move(direction, _moveSpeed);
    } else if (std::exchange(_isMoving, false) || (_state == PlayerState::JUMPING && IsOnGround)) {
        ChangeState(RunningGame()->IsGameStart() ? PlayerState::MAKE_POSE : PlayerState::IDLE);
    }
}

void Universal3rdPersonPlayerController::Move(Vec2 input, float moveSpeed) {
    if (_isRestrictMovement) {
        return;
    }
    if (IsOnGround) {
        ChangeState(PlayerState::RUN);
    }
    _isMoving = true;

    // Both guides must be set before the world positions are read. With the camera facing +x, a
    // stick of (0, 1) puts the child one unit ahead of its turned parent, so `direction` is (1, 0,
    // 0).
    _cameraDirection->LookAt(_cameraDirection->Position() + Flat(_mainCamera->Forward()));
    _directionPointer->SetLocalPosition(OnGround(input));
    const Vec3 direction = _directionPointer->Position() - _cameraDirection->Position();

    _playerRender->SetRotation(Lerp(_playerRender->Rotation(), LookRotation(direction), kTurnPerStep));
    GetEntity().Translate(direction * (moveSpeed * Time::kPhysicsStep));
}

void Universal3rdPersonPlayerController::ChangeState(PlayerState newState) {
    if (std::exchange(_state, newState) == newState) {
        return;
    }
    switch (newState) {
    case PlayerState::RUN: _anim->TransitionCharacterState(CharacterAnimState::RUN); break;
    // Calls the base by name: the override would come back here, find the state already set, and
    // never reach it.
    case PlayerState::JUMPING: PlayerBase::OnPlayerJump(); break;
    case PlayerState::MAKE_POSE: _anim->TransitionCharacterState(CharacterAnimState::MAKE_POSE); break;
    case PlayerState::IDLE:
    case PlayerState::DANCE: _anim->TransitionCharacterState(CharacterAnimState::IDLE); break;
    case PlayerState::DIE: break;
    }
    _smokeRunFX->SetEmitting(newState == PlayerState::RUN);
}

void Universal3rdPersonPlayerController::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    if (other.GetEntity().HasTag(TagHelper::FINISH_LINE)) {
        // The dance bypasses `ChangeState`, so the smoke is stopped by hand.
        _smokeRunFX->Stop();
        FinishChallenge();
        _anim->TransitionCharacterState(CharacterAnimState::DANCE);
    }
}

void Universal3rdPersonPlayerController::OnEliminate() {
    DisablePhysic();
    ChangeState(PlayerState::DIE);
}

void Universal3rdPersonPlayerController::Revive() {
    PlayerBase::Revive();
    ChangeState(PlayerState::IDLE);
}

}
