/*
 * Carries a jump from the choice of a side to the landing. JumpTo swaps the landing point held on
 * the old panel for one on the next, then a routine does the run-up, flight and landing in timed
 * stages. Subclasses hook in at take-off, landing and fall, and the step count rises only after a
 * landing that held.
 */
#include "minigames/hopscotch/Jumper.h"

#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/HopscotchController.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kLastJumpLength = 4;
/// An agent stands still for a moment before it sets off.
constexpr float kRunUpStart = 0.3f;
constexpr float kCrouchTime = 0.25f;
constexpr float kJumpPower = 1.5f;
constexpr float kFlightTime = 1.2f;
/// The last part of the flight.
constexpr float kLandingTime = 0.3f;
constexpr float kSettleTime = 0.2f;
constexpr float kTurnTime = 0.2f;

}

void Jumper::OnCreate() {
    PlayerBase::OnCreate();
    _agent = GetEntity().Get<NavAgent>();
}

const BridgeStep* Jumper::NextStep() const {
    const std::vector<BridgeStep>& steps = RunningGame<HopscotchController>()->Bridge().Steps();
    // The count of completed steps doubles as the index of the next: 0 at the start gives the
    // first step.
    return _currentStep < std::ssize(steps) ? &steps[_currentStep] : nullptr;
}

void Jumper::JumpTo(Side side) {
    // Frees the place left behind, so that a follower can land on it.
    if (_targetGlass) {
        _targetGlass->ReleaseJumpPoint(_indexGlassTarget);
    }
    const BridgeStep* step = NextStep();
    if (!step) {
        StartRoutine(IE_Jump(FinishPoint()));
        return;
    }
    _targetGlass = step->GlassOn(side);
    const Glass::JumpPoint point = _targetGlass->GetJumpPos();
    _indexGlassTarget = point.index;
    StartRoutine(IE_Jump(point.position));
}

Vec3 Jumper::FinishPoint() {
    return GetEntity().Position() + kForward * kLastJumpLength;
}

Routine Jumper::IE_RunUp() {
    _smokeRunFX->Play();
    _anim->TransitionCharacterState(CharacterAnimState::RUN);
    _agent->SetEnabled(true);
    _agent->SetDestination(RunningGame<HopscotchController>()->JumpPosition());
    co_await Seconds(kRunUpStart);
    co_await Until([this] { return IsZero(_agent->Velocity()); });
    EndRunUp();
}

void Jumper::EndRunUp() {
    _agent->SetEnabled(false);
    _smokeRunFX->Stop();
}

Routine Jumper::IE_Jump(Vec3 target) {
    _isJumping = true;
    // Only the first jump needs the run-up; later ones start from a panel.
    if (_currentStep == 0) {
        co_await IE_RunUp();
    }
    _anim->TransitionCharacterState(CharacterAnimState::JUMP);
    GetEntity().LookAt(target);
    co_await Seconds(kCrouchTime);

    // With gravity and old speed gone, the tween alone shapes the flight.
    _rigidbody->SetUseGravity(false);
    _rigidbody->SetVelocity({});
    _flight = Tween::Jump(GetEntity(), target, kJumpPower, 1, kFlightTime);
    OnTakeOff();
    // The landing pose begins 0.9 seconds into the 1.2 second flight.
    co_await Seconds(kFlightTime - kLandingTime);
    _anim->TransitionCharacterState(CharacterAnimState::LANDING);
    co_await Seconds(kLandingTime);
    _rigidbody->SetUseGravity(true);
    co_await Seconds(kSettleTime);
    // Gravity has had 0.2 seconds to pull a body through a weak panel. Such a jumper stops here:
    // its step is not counted, and it stays marked as jumping, so a bot gets no further turns.
    if (!IsOnGround) {
        co_return;
    }

    ++_currentStep;
    _isJumping = false;
    _anim->TransitionCharacterState(CharacterAnimState::IDLE);
    Tween::LocalRotate(GetEntity(), Quat{}, kTurnTime);
    co_await Seconds(kTurnTime);
    // Comes last because the hook may start the next jump, which turns the body to its target and
    // would clash with the turn above.
    OnLanded();
}

void Jumper::CancelJump() {
    // The jump routine may be cut at any of its waits, so all that it would have restored later is
    // restored here.
    StopRoutines();
    EndRunUp();
    _flight.Kill();
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetVelocity({});
    _isJumping = false;
}

void Jumper::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    // Safe panels stay solid, so a panel met as a trigger is a weak one.
    if (other.GetEntity().Find<Glass>()) {
        _anim->TransitionCharacterState(CharacterAnimState::FALL);
        OnFall();
    }
}

void Jumper::OnFinishChallenge() {
    CancelJump();
    _anim->TransitionCharacterState(CharacterAnimState::DANCE);
    Tween::Rotate(_anim->GetEntity(), Euler(0, 180, 0), kTurnTime);
}

}
