#pragma once

#include "engine/animation/ClipPlayer.h"
#include "foundation/characters/BotMode.h"
#include "foundation/characters/CharacterAnimCollection.h"
#include "foundation/characters/CharacterAnimState.h"
#include "foundation/characters/RagdollController.h"

/// Moves a character model between its animation states, and into and out of its ragdoll. It sits on the model's
/// root, beside a `RagdollController`. A fade's duration is the seconds that a fade from nothing to full weight takes.
class CharacterAnimController final : public Component {
public:
    static constexpr float kDefaultFade = 0.25f;

    struct Setup {
        /// Enter `IDLE` each time the model becomes active.
        bool isInitIdleFirst = true;
        Ref<ClipPlayer> anim;
        Ref<CharacterAnimCollection> animCollection;
    };
    explicit CharacterAnimController(const Setup& setup);

    CharacterAnimState CurrentState() const { return _currentState; }
    ClipPlayer& Anim() const { return *_anim; }
    CharacterAnimCollection& AnimCollection() const { return *_animCollection; }
    ::RagdollController& RagdollController() const { return *_ragdollController; }

    /// With `isCheckStatus`, the current state is not entered again. Only `Back2Life` ends the ragdoll of `DIE`.
    void TransitionCharacterState(CharacterAnimState state, float fadeDuration = kDefaultFade,
                                  bool isCheckStatus = true);
    void Back2Life(CharacterAnimState state);

    /// Plays the attack from its start; `callback` runs at its end, unless another clip replaces it first.
    void AnimActionAttack(int index, bool isModeShooting, Action callback, BotMode botMode);
    /// Does nothing when already in the weapon idle; otherwise calls `callback` at once.
    void AnimIdleShootingAndKnife(int index, bool isModeShooting, BotMode botMode, const Action& callback = {});
    void AnimRunShootingAndKnife(int index, bool isModeShooting, BotMode botMode);

    /// Neither changes the current state.
    void ForceJumpNoDelay();
    ClipState& PlayClip(const ClipPtr& clip, float fadeDuration = kDefaultFade);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartNextIdle();
    /// Empty for the states that play no clip of their own.
    ClipPtr ChooseClip(CharacterAnimState state) const;

    bool _isInitIdleFirst;
    CharacterAnimState _currentState = CharacterAnimState::IDLE;
    /// Also the model's animator: it is off while the ragdoll is on.
    Ref<ClipPlayer> _anim;
    Ref<CharacterAnimCollection> _animCollection;
    Ref<::RagdollController> _ragdollController;
};
