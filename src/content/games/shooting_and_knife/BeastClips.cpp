/*
 * Turns functions of progress into a looping idle, a looping run and a single blow for each of
 * three beasts. A motion maps progress from 0 to 1 to a whole Posture; Animate samples it for each
 * bone track, and Clips files the results under both games. The tracks look for the BeastBone
 * names, so BuildBeastModel must give its entities the same ones. A blow also carries the melee
 * event at kRelease, the moment at which WindUp gives way to Strike. Each set is built on first
 * use and then shared.
 */
#include "content/games/shooting_and_knife/BeastClips.h"

#include "content/characters/Stance.h"
#include "engine/animation/AnimationClip.h"
#include "foundation/characters/AttackEvents.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using Chicken::Arc;
using Chicken::Bounce;
using Chicken::Rise;
using Chicken::Wave;

/// The progress at which a blow is let go. It lands a tenth of a second later, after the beast's last turn.
constexpr float kRelease = 0.45f;

/// A beast at one moment, in degrees. Limbs swing forwards.
struct Posture {
    Vec3 shift;
    // 1 is the natural height. It must stay above 0, since Animate divides by its square root.
    float stretch = 1;
    Vec3 body, head, tail;
    float leftArm = 0, rightArm = 0, armSpread = 22;
    /// The right leg; the left does the opposite.
    float stride = 0;
};

using Motion = Posture (*)(float progress);

AnimationClip Animate(std::string name, float seconds, Motion motion) {
    // Each track works out the whole posture and keeps one part of it. The lambdas copy what they
    // use, because the clip still calls them after Animate has returned.
    const auto track = [=](auto read) -> Track<Vec3> {
        return [=](float time) { return read(motion(time / seconds)); };
    };
    AnimationClip clip(std::move(name), seconds);
    clip.Position(BeastBone::kRig, track([](const Posture& p) { return p.shift; }))
        .Scale(BeastBone::kRig, track([](const Posture& p) {
                   // At 0.9 the rig is about 0.85 tall and 1.05 wide, so a squash also broadens
                   // the beast.
                   return Vec3{1, p.stretch * p.stretch, 1} / std::sqrt(p.stretch);
               }))
        .Rotation(BeastBone::kBody, track([](const Posture& p) { return p.body; }))
        .Rotation(BeastBone::kHead, track([](const Posture& p) { return p.head; }))
        .Rotation(BeastBone::kTail, track([](const Posture& p) { return p.tail; }))
        .Rotation(BeastBone::kLeftArm, track([](const Posture& p) {
                      return Vec3{-p.leftArm, 0, -p.armSpread};
                  }))
        .Rotation(BeastBone::kRightArm, track([](const Posture& p) {
                      return Vec3{-p.rightArm, 0, p.armSpread};
                  }))
        .Rotation(BeastBone::kLeftLeg, track([](const Posture& p) {
                      // Legs hang from the body, so its lean is taken off again to keep them under
                      // it. In FoxDash, at a wave of 1, the left leg turns 55 - 18 = 37 degrees
                      // back from the body and the right one 73 forwards.
                      return Vec3{p.stride - p.body.x, 0, 0};
                  }))
        .Rotation(BeastBone::kRightLeg, track([](const Posture& p) {
                      return Vec3{-p.stride - p.body.x, 0, 0};
                  }));
    return clip;
}

/// The two halves of any blow, each going from 0 to 1 and back.
float WindUp(float t) {
    // Full from 0.35 to 0.45 and gone by 0.58. Its fall matches the rise of Strike, so the two add
    // up to 1 in between and a blow passes from one to the other without a sag.
    return Rise(t, 0, 0.35f) - Rise(t, kRelease, 0.58f);
}

float Strike(float t) {
    return Rise(t, kRelease, 0.58f) - Rise(t, 0.7f, 1);
}

Posture FoxLurk(float t) {
    return {.stretch = 1 + 0.02f * Wave(t, 2),
            .head = {0, 20 * Wave(t), 6 * Wave(t, 1, 0.2f)},
            .tail = {0, 28 * Wave(t, 2), 0},
            .leftArm = 55 + 10 * Wave(t, 4),
            .rightArm = 55 - 10 * Wave(t, 4),
            .armSpread = 5};
}

// The head takes back the body's lean and turn, so the fox keeps looking where it runs. Each arm
// goes forwards with the opposite leg.
Posture FoxDash(float t) {
    return {.shift = kUp * 0.14f * Bounce(t, 2),
            .body = {18, 10 * Wave(t), 0},
            .head = {-18, -10 * Wave(t), 0},
            .tail = {-18, 22 * Wave(t, 1, 0.2f), 0},
            .leftArm = 30 + 60 * Wave(t),
            .rightArm = 30 - 60 * Wave(t),
            .stride = 55 * Wave(t)};
}

Posture FoxPounce(float t) {
    const float arms = 150 * WindUp(t) + 70 * Strike(t);
    return {.shift = {0, 0.35f * Arc(t, 0.4f, 0.64f), 0.6f * Strike(t) - 0.2f * WindUp(t)},
            .stretch = 1 - 0.1f * WindUp(t),
            .body = {36 * Strike(t) - 16 * WindUp(t), 0, 0},
            .head = {-18 * Strike(t), 0, 0},
            .tail = {30 * WindUp(t), 0, 0},
            .leftArm = arms,
            .rightArm = arms};
}

Posture GolemLoom(float t) {
    return {.stretch = 1 + 0.025f * Wave(t),
            .body = {0, 8 * Wave(t, 1, 0.3f), 0},
            .head = {0, 0, 9 * Wave(t, 1, 0.15f)},
            .armSpread = 24 + 6 * Wave(t)};
}

Posture GolemStomp(float t) {
    return {.shift = kUp * 0.1f * Bounce(t, 2),
            .stretch = 0.97f + 0.05f * Bounce(t, 2),
            .body = {4, 12 * Wave(t), 10 * Wave(t)},
            .head = {0, 0, -18 * Wave(t, 1, 0.15f)},
            .leftArm = 20 + 40 * Wave(t),
            .rightArm = 20 - 40 * Wave(t),
            .stride = 36 * Wave(t)};
}

// At full strike the spread is 22 - 40 = -18, which swings the arms inwards, towards each other.
Posture GolemSlam(float t) {
    const float arms = 175 * WindUp(t) + 80 * Strike(t);
    return {.shift = {0, 0.3f * Arc(t, 0.3f, 0.58f), 0.55f * Strike(t)},
            .stretch = 1 + 0.08f * WindUp(t) - 0.1f * Strike(t),
            .body = {34 * Strike(t) - 20 * WindUp(t), 0, 0},
            .head = {30 * Strike(t) - 20 * WindUp(t), 0, 0},
            .leftArm = arms,
            .rightArm = arms,
            .armSpread = 22 - 40 * Strike(t)};
}

Posture KettleSimmer(float t) {
    return {.stretch = 1 + 0.02f * Wave(t, 3),
            .body = {0, 0, 4 * Wave(t)},
            .head = {-14 * Bounce(t, 8), 0, 8 * Wave(t, 4)},
            .leftArm = 30,
            .rightArm = 30,
            .armSpread = 35};
}

Posture KettleWaddle(float t) {
    return {.shift = kUp * 0.12f * Bounce(t, 2),
            .body = {3, 0, 13 * Wave(t)},
            .head = {-22 * Bounce(t, 2, 0.2f), 0, 0},
            .leftArm = 45 * Wave(t),
            .rightArm = -45 * Wave(t),
            .armSpread = 55,
            .stride = 48 * Wave(t)};
}

// WindUp scales the sideways tremble, so it dies away as the jab begins. The arms open to 35 + 80
// = 115 degrees and are then thrown back.
Posture KettleJab(float t) {
    return {.shift = {0.04f * WindUp(t) * Wave(t, 12), 0, 0.55f * Strike(t) - 0.2f * WindUp(t)},
            .stretch = 1 + 0.12f * WindUp(t),
            .body = {38 * Strike(t) - 26 * WindUp(t), 0, 0},
            .head = {-55 * WindUp(t), 0, 0},
            .leftArm = -60 * Strike(t),
            .rightArm = -60 * Strike(t),
            .armSpread = 35 + 80 * WindUp(t)};
}

struct Move {
    Motion motion;
    float seconds;
};

CharacterClips Clips(Move idle, Move run, Move blow) {
    CharacterClips clips;
    clips.Idles = {Animate("Idle", idle.seconds, idle.motion).Looping().Build()};
    clips.stIdleBrainRot = clips.kniIdleBrainRot = clips.Idles;
    clips.stRunBrainRot = clips.kniRunBrainRot = {Animate("Run", run.seconds, run.motion).Looping().Build()};
    // The event's time scales with the blow's length: about 0.34 seconds in for the fox and 0.52
    // for the golem.
    clips.stAttackBrainRot =
        clips.kniAttackBrainRot = {Animate("Blow", blow.seconds, blow.motion)
                                       .Event(kRelease * blow.seconds, std::string(AttackEvents::kMelee))
                                       .Build()};
    return clips;
}

}

const CharacterClips& FoxClips() {
    static const CharacterClips clips = Clips({FoxLurk, 2.4f}, {FoxDash, 0.42f}, {FoxPounce, 0.75f});
    return clips;
}

const CharacterClips& GolemClips() {
    static const CharacterClips clips = Clips({GolemLoom, 2.6f}, {GolemStomp, 0.85f}, {GolemSlam, 1.15f});
    return clips;
}

const CharacterClips& KettleClips() {
    static const CharacterClips clips = Clips({KettleSimmer, 2}, {KettleWaddle, 0.5f}, {KettleJab, 0.9f});
    return clips;
}

}
