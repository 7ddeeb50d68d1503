/*
 * Fills one table of animation clips, each made from a motion function of time and a length in
 * seconds. Weapon clips sit in lists whose index is the weapon's place in `kGunStyles` or
 * `kThrowStyles`, so the attack, idle and run lists of a weapon must keep the same length and
 * order. The table is built on first use and then shared.
 */
#include "content/characters/ChickenClips.h"

#include "content/characters/Motions.h"
#include "content/characters/WeaponMotions.h"
#include "foundation/characters/AttackEvents.h"

#include <fmt/core.h>

namespace Chicken {

namespace {

using namespace Motions;

// Breathing and running have one length each for the unarmed and armed clips, which layer a weapon
// pose over the same `Breathe` and `Scurry`.
constexpr float kBreathSeconds = 2.2f, kRunSeconds = 0.4f, kWalkSeconds = 0.9f, kPoseSeconds = 1.6f;
constexpr float kTugSeconds = 0.8f, kKickSeconds = 0.8f, kStrikeSeconds = 0.7f;

ClipPtr Loop(std::string name, float seconds, Motion motion) {
    return Animate(std::move(name), seconds, std::move(motion)).Looping().Build();
}

ClipPtr Once(std::string name, float seconds, Motion motion) {
    return Animate(std::move(name), seconds, std::move(motion)).Build();
}

ClipPtr Attack(std::string name, float seconds, Motion motion, float release, std::string_view event) {
    // `release` is a fraction of the clip and not a time: 0.5 in a clip of 0.7 seconds puts the
    // event at 0.35. Changing a clip's length therefore keeps the event at the same point of the
    // motion.
    return Animate(std::move(name), seconds, std::move(motion)).Event(release * seconds, std::string(event)).Build();
}

void AddStateClips(CharacterClips& clips) {
    clips.Idles = {Loop("Breathe", kBreathSeconds, Breathe), Loop("LookAround", 3.1f, LookAround),
                   Loop("Peck", 2.5f, Peck), Loop("Ruffle", 2.4f, Ruffle)};
    clips.Runs = {Loop("Scurry", kRunSeconds, Scurry), Loop("Flail", 0.44f, Flail), Loop("Dash", 0.35f, Dash)};
    clips.Dances = {Loop("FlapDance", 2.4f, FlapDance), Loop("SpinDance", 1.7f, SpinDance),
                    Loop("DiscoDance", 2.6f, DiscoDance), Loop("CanCan", 1.6f, CanCan)};
    clips.Poses = {Loop("Flamingo", kPoseSeconds, Flamingo), Loop("Star", kPoseSeconds, StarPose),
                   Loop("MidStride", kPoseSeconds, MidStride), Loop("Cower", kPoseSeconds, Cower),
                   Loop("Hero", kPoseSeconds, Hero)};
    clips.Jump = Once("Jump", 1.25f, CrouchAndLeap);
    // Plays `Leap` in place of `CrouchAndLeap`, and is a quarter of a second shorter.
    clips.JumpNoDelay = Once("JumpNoDelay", 1, Leap);
    clips.Landing = Once("Landing", 0.4f, Land);
    clips.Fall = Loop("Fall", 0.7f, Plummet);
    clips.TugRight = Loop("TugRight", kTugSeconds, Tug);
    // The left side is the mirrored pose of the right one at the same moment, so a change to `Tug`
    // reaches both.
    clips.TugLeft = Loop("TugLeft", kTugSeconds, [](float t) { return Tug(t).Mirrored(); });
    // The three walks share a motion and a length and differ only in the lean: 0, -1 for left and
    // 1 for right.
    clips.Walk = Loop("Walk", kWalkSeconds, [](float t) { return Tiptoe(t, 0); });
    clips.WalkLeanLeft = Loop("WalkLeanLeft", kWalkSeconds, [](float t) { return Tiptoe(t, -1); });
    clips.WalkLeanRight = Loop("WalkLeanRight", kWalkSeconds, [](float t) { return Tiptoe(t, 1); });
    clips.KickBall1 = Once("KickRight", kKickSeconds, Kick);
    clips.KickBall2 = Once("KickLeft", kKickSeconds, [](float t) { return Kick(t).Mirrored(); });
}

void AddGunClips(CharacterClips& clips) {
    for (const GunStyle& gun : kGunStyles) {
        // Read before the first push, so the three clips of a gun share its index: the first gun
        // gets Gun0Fire, Gun0Idle and Gun0Run.
        const std::string name = fmt::format("Gun{}", clips.shooting.size());
        clips.shooting.push_back(Attack(
            name + "Fire", gun.seconds, [gun](float t) { return Shoot(t, gun); }, kShotMoment, AttackEvents::kShoot));
        clips.idleShooting.push_back(
            Loop(name + "Idle", kBreathSeconds, [gun](float t) { return WithGun(Breathe(t), gun); }));
        clips.runShooting.push_back(
            Loop(name + "Run", kRunSeconds, [gun](float t) { return WithGun(Scurry(t), gun); }));
    }
}

void AddThrowClips(CharacterClips& clips) {
    for (const ThrowStyle& style : kThrowStyles) {
        // The name is formatted before the push takes place, so numbering starts at Throw0.
        clips.throwKnife.push_back(Attack(
            fmt::format("Throw{}", clips.throwKnife.size()), style.seconds,
            [style](float t) { return Throw(t, style); }, kThrowMoment, AttackEvents::kThrow));
    }
    // Waiting and running look the same with whatever is thrown, so a single clip fills every
    // index; the list still needs one entry for each style to be indexed like `throwKnife`.
    clips.idleKnife.assign(kThrowStyles.size(),
                           Loop("ThrowIdle", kBreathSeconds, [](float t) { return WithThrowable(Breathe(t)); }));
    clips.runKnife.assign(kThrowStyles.size(),
                          Loop("ThrowRun", kRunSeconds, [](float t) { return WithThrowable(Scurry(t)); }));
}

/// A melee fighter shows no weapon, so one set serves every index of both games.
void AddMeleeClips(CharacterClips& clips) {
    // The longer table decides, so an index from either game stays in range: 5 guns and 3 throws
    // would make 5 entries.
    const std::size_t count = std::max(kGunStyles.size(), kThrowStyles.size());
    clips.stAttackBrainRot.assign(count, Attack("Strike", kStrikeSeconds, Strike, kBlowMoment, AttackEvents::kMelee));
    clips.stIdleBrainRot.assign(count,
                                Loop("MeleeIdle", kBreathSeconds, [](float t) { return WithWingsUp(Breathe(t)); }));
    clips.stRunBrainRot.assign(count, Loop("MeleeRun", kRunSeconds, [](float t) { return WithWingsUp(Scurry(t)); }));
    clips.kniAttackBrainRot = clips.stAttackBrainRot;
    clips.kniIdleBrainRot = clips.stIdleBrainRot;
    clips.kniRunBrainRot = clips.stRunBrainRot;
}

}

const CharacterClips& Clips() {
    // A local static is built once, at the first call, even if threads race for it. The reference
    // stays good until the program ends.
    static const CharacterClips kTable = [] {
        CharacterClips clips;
        AddStateClips(clips);
        AddGunClips(clips);
        AddThrowClips(clips);
        AddMeleeClips(clips);
        return clips;
    }();
    return kTable;
}

}
