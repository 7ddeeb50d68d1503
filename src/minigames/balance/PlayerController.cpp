/*
 * Walks the character forward while the drift routine and the player's taps both add to one
 * balance. `StartMove` starts the drift and sets `_isWalking`, without which `OnFrame` does
 * nothing. A fall and the finish line both clear that flag, so a walk has only one ending.
 * `Revive` centres the balance and goes through `StartMove` again.
 */
#include "minigames/balance/PlayerController.h"

#include "engine/core/Random.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/balance/PanelControl.h"

namespace MiniGame::Balance {
namespace {

/// Speeds are tuned for one `Move` in each of this many frames a second.
constexpr float kTunedFrameRate = 60;
constexpr float kShortestDrift = 4, kLongestDrift = 6;
/// The balance beyond which it is seen to lean.
constexpr float kLeansFrom = 0.1f;
constexpr float kFallTime = 3;
constexpr float kVictoryRunTime = 0.5f;
constexpr float kTurnTime = 0.3f;

CharacterAnimState WalkFor(float balance) {
    if (std::abs(balance) <= kLeansFrom) {
        return CharacterAnimState::WALK;
    }
    return balance < 0 ? CharacterAnimState::WALK_LEAN_LEFT : CharacterAnimState::WALK_LEAN_RIGHT;
}

}

PlayerController::PlayerController(const Setup& setup)
    : _moveSpeed(setup.moveSpeed), _balanceUpdateSpeed(setup.balanceUpdateSpeed),
      _playerInputForce(setup.playerInputForce) {}

void PlayerController::OnEnable() {
    // Ends the drift, because a revive starts a new one and two at once would both push the
    // balance.
    Listen(EventManager::OnGameOver, [this] { StopRoutines(); });
}

void PlayerController::StartMove() {
    _anim->TransitionCharacterState(CharacterAnimState::WALK);
    StartRoutine(IE_Drift());
    _isWalking = true;
    _hasSetOut = true;
}

void PlayerController::AddForce(bool toLeftSide) {
    _balance += toLeftSide ? -_playerInputForce : _playerInputForce;
}

Routine PlayerController::IE_Drift() {
    float resetTime = Random::Range(kShortestDrift, kLongestDrift);
    float direction = Random::Range(-1.0f, 1.0f) < 0 ? -1 : 1;
    for (;;) {
        // With the defaults an untouched balance passes 1 after about a second, and a tap takes
        // back 0.3, so holding it needs between three and four taps a second.
        _balance += direction * _balanceUpdateSpeed * Time::Delta();
        resetTime -= Time::Delta();
        co_await EndOfFrame();
        if (resetTime <= 0) {
            resetTime = Random::Range(kShortestDrift, kLongestDrift);
            direction = -direction;
        }
    }
}

void PlayerController::Advance(float speed) {
    // Scales the step by the frame's length: at 30 frames a second each `Move` gets twice the
    // speed, so the pace does not depend on the frame rate.
    Move({0, 1}, speed * Time::Delta() * kTunedFrameRate);
}

void PlayerController::OnFrame() {
    if (!_isWalking || Time::Scale() <= 0) {
        return;
    }
    Advance(_moveSpeed);
    if (std::abs(_balance) > 1) {
        Fall();
    } else {
        _anim->TransitionCharacterState(WalkFor(_balance));
    }
}

void PlayerController::Fall() {
    _isWalking = false;
    RunningGame()->GameLose(LoseReason::Fail);
    DisablePhysic();
    _anim->TransitionCharacterState(CharacterAnimState::DIE);
    SoundManager::PlayAudio(SoundType::SFX_Fall);
    DelayDeactivePlayer(kFallTime);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    // The exchange runs only for the finish line. It lets the victory start once, and not at all
    // for a walker that has already fallen.
    if (other.GetEntity().HasTag(TagHelper::FINISH_LINE) && std::exchange(_isWalking, false)) {
        MiniGameUIManager::Instance->Hide<PanelControl>();
        StartRoutine(IE_Victory());
    }
}

Routine PlayerController::IE_Victory() {
    _anim->TransitionCharacterState(CharacterAnimState::RUN);
    // Waits before each step, so that a step and the countdown use the same frame's time.
    for (float moveTime = kVictoryRunTime; moveTime > 0;) {
        co_await EndOfFrame();
        Advance(ConstValue::MoveSpeed);
        moveTime -= Time::Delta();
    }
    FinishChallenge();
    RunningGame()->GameWin();
}

void PlayerController::OnFinishChallenge() {
    FaceBack(kTurnTime);
    _anim->TransitionCharacterState(CharacterAnimState::DANCE);
}

void PlayerController::Revive() {
    PlayerBase::Revive();
    _anim->Back2Life(CharacterAnimState::WALK);
    // Must come before the walk resumes: a balance left at 1.02 would make the next frame fall
    // again.
    _balance = 0;
    StartMove();
}

}
