#pragma once

#include "engine/animation/AnimationClip.h"

/// A character's clips. The weapon lists hold one clip for each weapon index.
struct CharacterClips {
    using List = std::vector<ClipPtr>;

    List Idles, Runs;
    ClipPtr Jump, Fall, TugRight, TugLeft;
    List Dances;
    ClipPtr JumpNoDelay;
    List Poses;
    ClipPtr Landing, Walk, WalkLeanLeft, WalkLeanRight;
    /// No state plays these; they are there for `PlayClip`.
    ClipPtr KickBall1, KickBall2;

    /// `BotMode::Range`, with guns and with knives.
    List shooting, idleShooting, runShooting;
    List throwKnife, idleKnife, runKnife;
    /// `BotMode::Melee`, in the gun game and in the knife game.
    List stAttackBrainRot, stIdleBrainRot, stRunBrainRot;
    List kniAttackBrainRot, kniIdleBrainRot, kniRunBrainRot;
};

/// The clip table of a character model. An index that a list lacks throws `std::out_of_range`.
class CharacterAnimCollection final : public Component, public CharacterClips {
public:
    using Setup = CharacterClips;
    explicit CharacterAnimCollection(Setup clips) : CharacterClips(std::move(clips)) {}

    /// Favours the first idle.
    const ClipPtr& GetRandomIdle() const;
    const ClipPtr& GetRandomRun() const;
    const ClipPtr& GetRandomDance() const;
    const ClipPtr& GetRandomPose() const;

    const ClipPtr& GetFire(int index, bool isShooting) const;
    const ClipPtr& GetIdleShooting(int index, bool isShooting) const;
    const ClipPtr& GetRunShooting(int index, bool isShooting) const;
    const ClipPtr& GetAttackBrainRot(int index, bool isShooting) const;
    const ClipPtr& GetIdleBrainRot(int index, bool isShooting) const;
    const ClipPtr& GetRunBrainRot(int index, bool isShooting) const;
};
