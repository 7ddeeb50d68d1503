#pragma once

#include "content/characters/Mood.h"
#include "engine/animation/AnimationClip.h"

namespace Chicken {

/// A chicken at one moment, as an animator thinks of it; all zeros and defaults is standing at ease. Turns are Euler
/// angles: x bows forward, y turns to its right, z leans to its left.
struct Stance {
    /// Either wing, in degrees.
    struct Wing {
        /// Out from hanging straight down; the head is in the way beyond 150.
        float raise = 26;
        /// Forwards, as an arm swings.
        float swing = 0;
        /// Level, towards the breast.
        float sweep = 0;
        /// How far the shoulder slides forwards, in units.
        float reach = 0;
    };
    /// Either foot, from where it stands, whatever the body does. x and yaw count outwards.
    struct Foot {
        Vec3 shift;
        /// Toes down.
        float pitch = 0;
        /// The leg slants out from the hip.
        float splay = 0;
    };

    /// The whole chicken, about the ground between its feet. `stretch` below 1 squashes it.
    Vec3 shift, turn;
    float stretch = 1;
    Vec3 bodyShift, body;
    Vec3 headShift, head;
    Wing leftWing, rightWing;
    Foot leftFoot, rightFoot;
    Vec3 tail;
    /// How a held thing is turned against the model's root, whatever the wing does.
    Vec3 aim;
    Mood mood = Mood::Calm;

    void SetWings(const Wing& both) { leftWing = rightWing = both; }
    void SetFeet(const Foot& both) { leftFoot = rightFoot = both; }
    /// With left and right exchanged.
    Stance Mirrored() const;
    /// Where the hold point is, against the model's root.
    Vec3 HoldPosition() const;
};

/// A stance for each moment of a clip, from 0 at its start to 1 at its end.
using Motion = std::function<Stance(float progress)>;

/// A clip for any chicken, ready for `Looping`, `Event` and `Build`.
AnimationClip Animate(std::string name, float seconds, Motion motion);

// The shapes that motions are made of.

/// A sine of that many cycles to the clip, trailing by `lag` cycles.
inline float Wave(float progress, float cycles = 1, float lag = 0) {
    return std::sin(kTau * (progress * cycles - lag));
}

/// That many arches from 0 to 1 and back, sharp at the bottom like a ball's bounce.
inline float Bounce(float progress, float count, float lag = 0) {
    return std::abs(std::sin(kPi * (progress * count - lag)));
}

/// Eases from 0 to 1 between two moments.
inline float Rise(float progress, float from, float to) {
    return glm::smoothstep(from, to, progress);
}

/// Eases from 0 to 1 and back between two moments, taking `ramp` each way.
inline float Hold(float progress, float from, float to, float ramp) {
    return Rise(progress, from, from + ramp) - Rise(progress, to - ramp, to);
}

inline float Bump(float progress, float from, float to) {
    return Hold(progress, from, to, (to - from) / 2);
}

/// The height of a throw that leaves at `from` and lands at `to`, 1 at its top.
inline float Arc(float progress, float from, float to) {
    const float flown = InverseLerp(from, to, progress);
    return 4 * flown * (1 - flown);
}

}
