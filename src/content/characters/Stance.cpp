/*
 * Turns a `Stance` into local bone poses and a `Motion` into an animation clip. `Skeleton` does
 * the geometry, working out both sides as right limbs and mirroring the left. `Animate` gives each
 * bone its tracks, which all read from one shared `Performance`, so the motion runs once per
 * moment and not once per track.
 */
#include "content/characters/Stance.h"

#include "content/characters/ChickenShape.h"
#include "content/characters/Face.h"

namespace Chicken {

namespace {

// Mirroring left to right keeps a bow but reverses turns and leans: {10, 30, 5} becomes {10, -30,
// -5}.
Vec3 MirroredTurn(Vec3 euler) {
    return {euler.x, -euler.y, -euler.z};
}

Pose MirroredPose(const Pose& pose) {
    return {OnLeft(pose.position), MirroredTurn(pose.euler)};
}

Pose RightWingPose(const Stance::Wing& wing) {
    // A wing turns its flat side forwards as it rises; edge on, it would look like an arm.
    const float twist = Lerp(22.0f, 68.0f, InverseLerp(26, 100, wing.raise));
    // The twist stands on the right, so it applies first, about the hanging wing's own length. A
    // raise of 63, halfway from 26 to 100, twists by 45 degrees.
    const Quat turn = Euler(-wing.swing, -wing.sweep, wing.raise) * Euler(0, twist, 0);
    return {kShoulder + kForward * wing.reach, EulerAngles(turn)};
}

/// Against the rig.
Pose RightLegPose(const Stance::Foot& foot) {
    const Vec3 euler{foot.pitch, 0, foot.splay};
    // The bone's origin is the hip, so the foot is placed first and the hip found one leg length
    // up the slanted leg.
    return {kFoot + foot.shift + Euler(euler) * (kUp * kLegLength), euler};
}

/// The local pose of every bone.
struct Skeleton {
    explicit Skeleton(const Stance& stance) : mood(stance.mood) {
        // Keeps the volume: at a stretch of 0.81 the girth is 1 / 0.9, and 0.81 times its square
        // is 1. The stretch must be above zero.
        const float girth = 1 / std::sqrt(stance.stretch);
        rig = {stance.shift, stance.turn, {girth, stance.stretch, girth}};
        body = {kBodyCenter + stance.bodyShift, stance.body};
        head = {kNeck + stance.headShift, stance.head};
        tail = {kRump, stance.tail};
        leftWing = MirroredPose(RightWingPose(stance.leftWing));
        rightWing = RightWingPose(stance.rightWing);

        // Undoes the body's shift and turn for the legs, which hang from it, so that bowing leaves
        // the feet where they stand. `body` must be set by now.
        const Quat unturn = glm::inverse(Euler(body.euler));
        const auto underBody = [&](const Pose& pose) -> Pose {
            return {unturn * (pose.position - body.position), EulerAngles(unturn * Euler(pose.euler))};
        };
        leftLeg = underBody(MirroredPose(RightLegPose(stance.leftFoot)));
        rightLeg = underBody(RightLegPose(stance.rightFoot));
        // Every turn from the rig down to the wing, in order; its inverse cancels them and leaves
        // just `aim` against the root.
        const Quat wing = Euler(rig.euler) * Euler(body.euler) * Euler(rightWing.euler);
        hold = {kWingTip, EulerAngles(glm::inverse(wing) * Euler(stance.aim))};
    }

    Pose rig, body, head, tail, leftWing, rightWing, leftLeg, rightLeg, hold;
    Mood mood;
};

/// Works a skeleton out once for all the tracks that ask for the same moment.
class Performance {
public:
    // The first skeleton is the one for time 0, which agrees with the initial `_time`, so a first
    // request for 0 is already answered.
    Performance(float seconds, Motion motion) : _seconds(seconds), _motion(std::move(motion)), _skeleton(_motion(0)) {}

    // Holds one moment at a time: the next different time overwrites the skeleton behind the
    // returned reference.
    const Skeleton& At(float time) {
        if (time != _time) {
            _time = time;
            _skeleton = Skeleton(_motion(time / _seconds));
        }
        return _skeleton;
    }

private:
    float _seconds;
    Motion _motion;
    float _time = 0;
    // Must stay declared after `_motion`, which its initializer calls.
    Skeleton _skeleton;
};

template <std::size_t... Index>
constexpr std::array<AnimationClip::Setter, kMoodCount> MoodSetters(std::index_sequence<Index...>) {
    return {[](Entity& face, float weight) { face.Get<Face>().SetWeight(static_cast<Mood>(Index), weight); }...};
}

constexpr auto kMoodSetters = MoodSetters(std::make_index_sequence<kMoodCount>{});

constexpr std::pair<const char*, Pose Skeleton::*> kBones[] = {
    {Bone::kRig, &Skeleton::rig},           {Bone::kBody, &Skeleton::body},
    {Bone::kHead, &Skeleton::head},         {Bone::kTail, &Skeleton::tail},
    {Bone::kLeftWing, &Skeleton::leftWing}, {Bone::kRightWing, &Skeleton::rightWing},
    {Bone::kLeftLeg, &Skeleton::leftLeg},   {Bone::kRightLeg, &Skeleton::rightLeg},
    {Bone::kHold, &Skeleton::hold},
};

}

Stance Stance::Mirrored() const {
    Stance other = *this;
    for (Vec3* offset : {&other.shift, &other.bodyShift, &other.headShift}) {
        *offset = OnLeft(*offset);
    }
    for (Vec3* euler : {&other.turn, &other.body, &other.head, &other.tail, &other.aim}) {
        *euler = MirroredTurn(*euler);
    }
    // Wing and foot values mean the same on either side, so they swap without a change of sign.
    std::swap(other.leftWing, other.rightWing);
    std::swap(other.leftFoot, other.rightFoot);
    return other;
}

Vec3 Stance::HoldPosition() const {
    const Skeleton bones(*this);
    return bones.rig.Matrix() * bones.body.Matrix() * bones.rightWing.Matrix() * Vec4{kWingTip, 1};
}

AnimationClip Animate(std::string name, float seconds, Motion motion) {
    // Each track's lambda holds a share, which keeps the performance alive for as long as a track
    // needs it.
    const auto performance = std::make_shared<Performance>(seconds, std::move(motion));
    AnimationClip clip(std::move(name), seconds);
    for (const auto& entry : kBones) {
        const auto bone = entry.second;
        clip.Position(entry.first, [=](float time) { return (performance->At(time).*bone).position; });
        clip.Rotation(entry.first, [=](float time) { return (performance->At(time).*bone).euler; });
    }
    clip.Scale(Bone::kRig, [=](float time) { return performance->At(time).rig.scale; });
    // Just one mood has weight 1 at a moment: for `Happy`, index 2, the weights run 0, 0, 1, 0, 0,
    // 0, 0.
    for (std::size_t i = 0; i < kMoodCount; ++i) {
        clip.Value(Bone::kFace, kMoodSetters[i],
                   [=](float time) { return performance->At(time).mood == static_cast<Mood>(i) ? 1.0f : 0.0f; });
    }
    return clip;
}

}
