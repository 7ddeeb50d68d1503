/*
 * Runs a bot along the waypoints in the physics step. The start of the round gives it a first
 * waypoint and the RUN state; it then steers for that waypoint, takes another once it is past it,
 * and idles when the path ends. A piston's ForceJump puts it in JUMPING, landing returns it to
 * RUN, and the finish line makes it dance and disables it. The base class's _isRestrictMovement
 * blocks both steps and jumps.
 */
#include "minigames/floor_is_lava/BotBehavior.h"

#include "engine/particles/ParticleEmitter.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/MapController.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kStrayChance = 0.08f;

}

BotBehavior::BotBehavior(const Setup& setup) : _speed(setup.speed), _smokeRunFX(setup.smokeRunFX) {}

void BotBehavior::OnEnable() {
    Listen(EventManager::OnGameStart, &BotBehavior::OnGameStart);
}

void BotBehavior::OnGameStart() {
    _target = RunningGame<TheFloorIsLavaController>()->MapController().GetStartTarget();
    ChangeState(BotState::RUN);
}

void BotBehavior::OnPhysicsStep() {
    // JUMPING is let through as well, so that a bot keeps moving forward in the air.
    if ((_state != BotState::RUN && _state != BotState::JUMPING) || _isRestrictMovement) {
        return;
    }
    // Passing is judged by z alone, so a bot that strays sideways still moves on: a waypoint at z
    // 10 is done at z 10.1, however far off in x.
    if (_target && GetEntity().Position().z > _target->GetEntity().Position().z) {
        GetNextTarget(*_target);
    }
    // Tested again, because the step above may have reached the end of the path.
    if (_target) {
        MoveToTarget();
    }
}

void BotBehavior::GetNextTarget(const MoveDirection& current) {
    // Rolled once per waypoint: about 8 draws in 100 give a bias between -1 and 1, and the others
    // clear the old one.
    _dumbDirection = Random::Chance(kStrayChance) ? kRight * Random::Range(-1.0f, 1.0f) : Vec3{};
    _target = current.GetMoveTarget();
    if (!_target) {
        ChangeState(BotState::IDLE);
    }
}

void BotBehavior::MoveToTarget() {
    Move(GroundPoint(GetDirection()), _speed);
}

Vec3 BotBehavior::GetDirection() const {
    // The bias is added after normalizing, so its effect does not depend on the distance: a
    // heading of (0, 0, 1) with a bias of 0.5 to the right turns about 27 degrees.
    return Normalized(Flat(_target->GetEntity().Position() - GetEntity().Position())) + _dumbDirection;
}

void BotBehavior::Move(Vec2 input, float moveSpeed) {
    if (_isRestrictMovement) {
        return;
    }
    SmoothRotate(OnGround(Normalized(input)));
    // The input only sets the heading; its length does not change the stride.
    GetEntity().Translate(kForward * (moveSpeed * Time::kPhysicsStep));
    _isMoving = true;
}

void BotBehavior::ChangeState(BotState state) {
    // Setting the current state again does nothing, so neither the animation nor the smoke
    // restarts.
    if (std::exchange(_state, state) == state) {
        return;
    }
    switch (state) {
    case BotState::IDLE:
    case BotState::WAIT_TO_JUMP: _anim->TransitionCharacterState(CharacterAnimState::IDLE); break;
    case BotState::RUN: _anim->TransitionCharacterState(CharacterAnimState::RUN); break;
    case BotState::DANCE: _anim->TransitionCharacterState(CharacterAnimState::DANCE); break;
    // ForceJump plays the jump animation itself.
    case BotState::JUMPING: break;
    }
    if (state == BotState::RUN) {
        _smokeRunFX->Play();
    } else {
        _smokeRunFX->Stop();
    }
}

void BotBehavior::ForceJump(float jumpForce) {
    if (_isRestrictMovement) {
        return;
    }
    CooldownCheckOnGround();
    OnPlayerJump();
    ChangeState(BotState::JUMPING);
    _anim->ForceJumpNoDelay();
    // Without this, the speed of the fall would eat into the impulse and launches would differ in
    // height.
    _rigidbody->SetVelocity({});
    _rigidbody->AddImpulse(kUp * jumpForce);
    IsOnGround = false;
}

void BotBehavior::OnContactEnter(const Contact& contact) {
    PlayerBase::OnContactEnter(contact);
    if (!_isRestrictMovement && !_isSafe && _state == BotState::JUMPING && IsGround(contact.OtherEntity())) {
        // One that was eliminated in the air would otherwise run on the spot.
        ChangeState(IsAlive ? BotState::RUN : BotState::IDLE);
    }
}

void BotBehavior::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().HasTag(TagHelper::FINISH_LINE)) {
        FinishChallenge();
        SetEnabled(false);
    } else {
        PlayerBase::OnTriggerEnter(other);
    }
}

void BotBehavior::OnEliminate() {
    _smokeRunFX->Stop();
}

void BotBehavior::FinishChallenge() {
    // _isSafe is set just below, so a bot reports its finish only once.
    if (IsTagged || !IsAlive || _isSafe) {
        return;
    }
    _isSafe = true;
    SetEnabled(false);
    _isMoving = false;
    EventManager::OnPlayerFinishChallenge(*this);
    if (!RunningGame()->IsGameOver()) {
        SoundManager::PlayAudio(SoundType::SFX_Chicken_Success);
    }
    ChangeState(BotState::DANCE);
}

}
