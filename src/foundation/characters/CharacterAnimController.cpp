/*
 * Keeps a current state, picks the clip that belongs to it and plays it, or hands the body to the
 * ragdoll for `DIE`. Plain states go through `TransitionCharacterState`; the weapon methods set
 * their state and choose their clip themselves, as they need an index and a mode. `OnCreate` must
 * have fetched the ragdoll controller before `DIE` or `Back2Life` is used.
 */
#include "foundation/characters/CharacterAnimController.h"

using enum CharacterAnimState;

namespace {

constexpr float kIdleFade = 0.1f;

}

CharacterAnimController::CharacterAnimController(const Setup& setup)
    : _isInitIdleFirst(setup.isInitIdleFirst), _anim(setup.anim), _animCollection(setup.animCollection) {}

void CharacterAnimController::OnCreate() {
    _ragdollController = GetEntity().Get<::RagdollController>();
    _ragdollController->SetActiveRagdoll(false);
    // This idle has no end callback, so another follows it only once `StartNextIdle` has run.
    _anim->Play(_animCollection->GetRandomIdle());
}

void CharacterAnimController::OnEnable() {
    if (_isInitIdleFirst) {
        StartNextIdle();
    }
}

void CharacterAnimController::OnDisable() {
    // Forgets the old state, so that a checked transition to it after enabling is not skipped: a
    // model disabled in `RUN` can enter `RUN` again.
    _currentState = IDLE;
}

void CharacterAnimController::StartNextIdle() {
    // Unchecked, because the state is normally `IDLE` already and the check would end the chain of
    // idles.
    TransitionCharacterState(IDLE, kIdleFade, false);
}

void CharacterAnimController::TransitionCharacterState(CharacterAnimState state, float fadeDuration,
                                                       bool isCheckStatus) {
    if (isCheckStatus && state == _currentState) {
        return;
    }
    // Set even if no clip follows: passing `Fire` here changes the state and leaves the playing
    // clip alone.
    _currentState = state;
    if (state == DIE) {
        // The player goes off first, so that clips and ragdoll do not both drive the body.
        _anim->SetEnabled(false);
        _ragdollController->SetActiveRagdoll(true);
    } else if (const ClipPtr clip = ChooseClip(state)) {
        ClipState& playing = PlayClip(clip, fadeDuration);
        if (state == IDLE) {
            // Each idle starts the next when it ends, with a new random choice each time.
            playing.OnEnd({this, &CharacterAnimController::StartNextIdle});
        }
    }
}

ClipPtr CharacterAnimController::ChooseClip(CharacterAnimState state) const {
    const CharacterAnimCollection& clips = *_animCollection;
    switch (state) {
    case IDLE: return clips.GetRandomIdle();
    case JUMP: return clips.Jump;
    case RUN: return clips.GetRandomRun();
    case DANCE: return clips.GetRandomDance();
    case FALL: return clips.Fall;
    case TUG_RIGHT: return clips.TugRight;
    case TUG_LEFT: return clips.TugLeft;
    case JUMP_NO_DELAY: return clips.JumpNoDelay;
    case MAKE_POSE: return clips.GetRandomPose();
    case LANDING: return clips.Landing;
    case WALK: return clips.Walk;
    case WALK_LEAN_LEFT: return clips.WalkLeanLeft;
    case WALK_LEAN_RIGHT: return clips.WalkLeanRight;
    case DIE:
    case Fire:
    case IdleShooting:
    case RunShooting: break;
    }
    return nullptr;
}

void CharacterAnimController::Back2Life(CharacterAnimState state) {
    // Runs while the state is still `DIE`, so any other state passes the check. The fade of 0
    // gives the new clip full weight at once, and it is in place before the player is enabled
    // again.
    TransitionCharacterState(state, 0, true);
    _ragdollController->SetActiveRagdoll(false);
    _anim->SetEnabled(true);
}

void CharacterAnimController::AnimActionAttack(int index, bool isModeShooting, Action callback, BotMode botMode) {
    // Set without a check, so a second attack during the first starts over.
    _currentState = Fire;
    _anim
        ->Restart(botMode == BotMode::Range ? _animCollection->GetFire(index, isModeShooting)
                                            : _animCollection->GetAttackBrainRot(index, isModeShooting))
        .OnEnd(std::move(callback));
}

void CharacterAnimController::AnimIdleShootingAndKnife(int index, bool isModeShooting, BotMode botMode,
                                                       const Action& callback) {
    // Returning here also skips `callback`, so it runs on entering the weapon idle and not on
    // repeated calls.
    if (_currentState == IdleShooting) {
        return;
    }
    _currentState = IdleShooting;
    PlayClip(botMode == BotMode::Range ? _animCollection->GetIdleShooting(index, isModeShooting)
                                       : _animCollection->GetIdleBrainRot(index, isModeShooting),
             kIdleFade);
    callback();
}

void CharacterAnimController::AnimRunShootingAndKnife(int index, bool isModeShooting, BotMode botMode) {
    // Leaving `IdleShooting` here is what lets the next `AnimIdleShootingAndKnife` start its clip
    // again.
    _currentState = RunShooting;
    _anim->Play(botMode == BotMode::Range ? _animCollection->GetRunShooting(index, isModeShooting)
                                          : _animCollection->GetRunBrainRot(index, isModeShooting));
}

void CharacterAnimController::ForceJumpNoDelay() {
    // As the state stays, say, `RUN`, a checked transition to `RUN` during the jump does nothing.
    _anim->Restart(_animCollection->JumpNoDelay);
}

// The returned state lets the caller attach an `OnEnd`, as the idle chain does.
ClipState& CharacterAnimController::PlayClip(const ClipPtr& clip, float fadeDuration) {
    return _anim->Play(clip, fadeDuration);
}
