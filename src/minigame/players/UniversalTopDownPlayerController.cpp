/*
 * Drives a character from the stick, by transform or by body velocity, and ties animation, smoke
 * and sound to one state. The physics step chooses between running and idling, while contacts end
 * a jump and triggers end the run or take away control. `ChangeState` holds the effects of
 * entering a state, so code that skips it must set the skin itself. A forced jump opens a short
 * window in which neither a contact nor a resting stick may end the jump.
 */
#include "minigame/players/UniversalTopDownPlayerController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/controls/PanelUniversalTopDownControl.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {
namespace {

constexpr float kForceJumpCooldown = 0.3f;
constexpr float kSinkSpeed = 0.5f;

}

UniversalTopDownPlayerController::UniversalTopDownPlayerController(const Setup& setup)
    : PlayerBase(setup.moveByRigidbody), _moveSpeed(setup.moveSpeed), _smokeRunFX(setup.smokeRunFX),
      _deadType(setup.deadType) {}

void UniversalTopDownPlayerController::OnEnable() {
    Listen(JumpEvent, [this] { Jump(); });
    Listen(JumpCustomForceEvent, [this](float force) { Jump(force); });
}

void UniversalTopDownPlayerController::OnStart() {
    _joystick = MiniGameUIManager::Instance->Get<PanelUniversalTopDownControl>().JoyStick();
    _mainCamera = Camera::Main()->GetEntity();
}

void UniversalTopDownPlayerController::OnPhysicsStep() {
    // Returns before touching the state, so the fall or death animation is not replaced by idling.
    if (_isRestrictMovement || !IsAlive) {
        return;
    }
    if (const Vec2 direction = _joystick->Direction(); !IsZero(direction)) {
        Move(direction, _moveSpeed);
        return;
    }
    _isMoving = false;
    if (IsOnGround && !_cooldownForceJump) {
        ChangeState(PlayerState::IDLE);
    }
}

void UniversalTopDownPlayerController::Move(Vec2 input, float moveSpeed) {
    if (_isRestrictMovement) {
        return;
    }
    // Steering in the air moves the character but keeps the jump state; `OnContactEnter` picks
    // running again on landing.
    if (_state != PlayerState::JUMPING) {
        ChangeState(PlayerState::RUN);
    }
    _isMoving = true;

    const Vec3 level = Flat(_mainCamera->Forward());
    // A camera that looks straight down has no level forward. Its up vector then lies level and
    // points to the top of the screen, so pushing the stick up still means up the screen.
    const Vec3 heading = IsZero(level) ? _mainCamera->Up() : level;
    const Vec3 direction = AngleAxis(Angle(kForward, heading), kUp) * OnGround(input);

    Entity& model = _anim->GetEntity();
    model.SetRotation(Lerp(model.Rotation(), LookRotation(direction), kTurnPerStep));
    if (_moveByRigidbody) {
        // A velocity outlives this step, unlike the shift below, which is why the idle, dead and
        // dancing states call `StopMove`.
        _rigidbody->SetVelocity(direction * moveSpeed);
    } else {
        GetEntity().Translate(direction * (moveSpeed * Time::kPhysicsStep));
    }
}

void UniversalTopDownPlayerController::ChangeState(PlayerState newState) {
    // The new state is stored before the switch runs, and entering the current state again does
    // nothing, so sounds and animations are not restarted on every step.
    if (std::exchange(_state, newState) == newState) {
        return;
    }
    switch (newState) {
    case PlayerState::IDLE:
        _anim->TransitionCharacterState(CharacterAnimState::IDLE);
        _smokeRunFX->Stop();
        StopMove();
        break;
    case PlayerState::RUN:
        _anim->TransitionCharacterState(CharacterAnimState::RUN);
        _smokeRunFX->Play();
        // The condition is already true here because `_state` was set above. Leaving for another
        // state makes it false, so no other case has to stop the sound.
        SoundManager::PlayAudioLoop(SoundType::SFX_Running, {this, [this] { return _state == PlayerState::RUN; }});
        break;
    case PlayerState::JUMPING: _smokeRunFX->Stop(); break;
    case PlayerState::DIE:
        _smokeRunFX->Stop();
        SoundManager::PlayAudio(SoundType::SFX_Fall);
        StopMove();
        break;
    case PlayerState::DANCE:
        _smokeRunFX->Stop();
        _anim->TransitionCharacterState(CharacterAnimState::DANCE);
        StopMove();
        break;
    case PlayerState::MAKE_POSE: break;
    }
}

void UniversalTopDownPlayerController::OnPlayerJump() {
    // Without the state, landing would be no change, and the skin would stay in its jump.
    ChangeState(PlayerState::JUMPING);
    PlayerBase::OnPlayerJump();
}

void UniversalTopDownPlayerController::ForceJump(float jumpForce) {
    if (_isRestrictMovement) {
        return;
    }
    // The ground check is put on hold before the launch, since the feet may still touch the ground
    // for some steps and would count as landed.
    CooldownCheckOnGround();
    _cooldownForceJump = true;
    CallLater("ResetCooldownForceJump", kForceJumpCooldown, [this] { _cooldownForceJump = false; });
    _anim->ForceJumpNoDelay();
    OnPlayerJump();
    // Clears earlier motion so that the launch does not depend on it. For a mass of 1 falling at
    // 3, an impulse of 4 would otherwise leave an upward speed of only 1.
    _rigidbody->SetVelocity({});
    _rigidbody->AddImpulse(kUp * jumpForce);
    IsOnGround = false;
}

void UniversalTopDownPlayerController::OnContactEnter(const Contact& contact) {
    PlayerBase::OnContactEnter(contact);
    // Each condition guards a state that a touch of the ground must not replace: death, the
    // finishing dance, the fall in a restricted zone, and a forced jump that has just begun.
    if (IsAlive && !_isSafe && IsGround(contact.OtherEntity()) && !_isRestrictMovement && !_cooldownForceJump) {
        ChangeState(_isMoving ? PlayerState::RUN : PlayerState::IDLE);
    }
}

void UniversalTopDownPlayerController::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    if (other.GetEntity().HasTag(TagHelper::FINISH_LINE)) {
        FinishChallenge();
    } else if (other.GetEntity().HasTag(TagHelper::RESTRICT_MOVEMENT)) {
        _anim->TransitionCharacterState(CharacterAnimState::FALL);
        if (_moveByRigidbody) {
            // Replaces the last running velocity, which would otherwise carry on, with a slow
            // descent.
            _rigidbody->SetVelocity(-kUp * kSinkSpeed);
        }
    }
}

void UniversalTopDownPlayerController::OnFinishChallenge() {
    ChangeState(PlayerState::DANCE);
    RunningGame()->GameWin();
}

void UniversalTopDownPlayerController::OnEliminate() {
    ChangeState(PlayerState::DIE);
    // With `DeadType::None` the skin keeps the animation it had; only the smoke, sound and
    // movement change.
    if (_deadType == DeadType::Ragdoll) {
        DisablePhysic();
        _anim->TransitionCharacterState(CharacterAnimState::DIE);
    } else if (_deadType == DeadType::Fall) {
        _anim->TransitionCharacterState(CharacterAnimState::FALL);
    }
}

void UniversalTopDownPlayerController::Revive() {
    PlayerBase::Revive();
    // The base leaves the restriction in place, and with it the physics step would go on ignoring
    // the stick. The state is not reset here: the next step moves it on to running, or to idling
    // once on the ground.
    _isRestrictMovement = false;
    _cooldownForceJump = false; // The base has cancelled the call that would clear it.
}

}
