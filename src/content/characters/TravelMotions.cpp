/*
 * Poses chickens that run, balance, jump, fall, pull and kick, each as a pure function of
 * progress. The runs share `Gait`, which sets everything but wings and mood, and then override
 * what sets them apart. `Step` moves a single foot and `Aloft` gives the flying stance. Phases are
 * smooth envelopes over progress, so changing one time often means moving its neighbours.
 */
#include "content/characters/Motions.h"

namespace Chicken::Motions {

namespace {

/// One foot's round: back along the ground, then forwards through the air.
Stance::Foot Step(float t, float lag, float stride, float lift) {
    // With no lag, the foot passes under the body at full lift at t = 0, is furthest ahead at
    // 0.25, stands on the ground at 0.5 and is furthest back at 0.75. At both ends it is raised by
    // 0.6 of the lift, where it is also tilted most.
    const float ahead = Wave(t, 1, lag);
    const float airborne = std::max(Wave(t, 1, lag - 0.25f), 0.0f);
    return {.shift = {0, lift * (airborne + 0.6f * ahead * ahead), stride * ahead}, .pitch = -190 * stride * ahead};
}

/// Legs, bounce and waddle, which all runs share.
Stance Gait(float t, float hop) {
    Stance s;
    // Two hops to a cycle, one for each step. The low points, at 0 and 0.5, are when one foot
    // stands beneath the body.
    s.shift.y = hop * Bounce(t, 2);
    s.stretch = 0.94f + 0.11f * Bounce(t, 2, 0.06f);
    s.rightFoot = Step(t, 0, 0.29f, 0.13f);
    s.leftFoot = Step(t, 0.5f, 0.29f, 0.13f);
    s.body = {12, -9 * Wave(t), 7 * Wave(t, 1, 0.2f)};
    // The head turns against the body, 7 degrees to its 9, so the face stays nearly forwards.
    s.head = {-9 + 4 * Wave(t, 2, 0.2f), 7 * Wave(t), -5 * Wave(t, 1, 0.3f)};
    s.headShift.z = 0.025f * Wave(t, 2, 0.1f);
    s.tail = {12 * Wave(t, 2, 0.35f), 0, 18 * Wave(t, 1, 0.4f)};
    return s;
}

/// Flapping for height, with the feet trailing.
Stance Aloft(float flap) {
    Stance s{.body = {8, 0, 0}, .head = {-12, 0, 0}, .tail = {-12 - 10 * flap, 0, 0}};
    s.SetWings({.raise = 98 + 38 * flap});
    s.leftFoot = {.shift = {0.02f, 0.06f, -0.16f}, .pitch = 50};
    s.rightFoot = {.shift = {0.02f, 0.1f, 0.12f}, .pitch = -20};
    return s;
}

}

Stance Scurry(float t) {
    Stance s = Gait(t, 0.11f);
    // The wing swings back while the foot on its side goes forwards, as arms do in a run.
    s.rightWing = {.raise = 48, .swing = -55 * Wave(t)};
    s.leftWing = {.raise = 48, .swing = 55 * Wave(t)};
    return s;
}

Stance Flail(float t) {
    Stance s = Gait(t, 0.16f);
    s.body.x = 3;
    s.SetWings({.raise = 92 + 38 * Wave(t, 2, 0.1f), .sweep = -8});
    return s;
}

Stance Dash(float t) {
    Stance s = Gait(t, 0.07f);
    // Replaces the gait's bow of 12; the head then tips back by 14 more, so it ends up only about
    // 5 degrees down.
    s.body.x = 28;
    s.head.x -= 14;
    s.SetWings({.raise = 52 + 9 * Wave(t, 2, 0.3f), .swing = -55});
    s.mood = Mood::Fierce;
    return s;
}

Stance Tiptoe(float t, float lean) {
    const float alarm = std::abs(lean);
    // The wings circle more widely the further it topples and not at all at a lean of 0. Sweep
    // trails raise by a quarter cycle, which makes the circle, and the left wing is half a cycle
    // behind the right.
    const float windmill = 26 * alarm;
    Stance s;
    s.shift.y = 0.02f * Bounce(t, 2);
    s.stretch = 1 + 0.025f * Wave(t, 2, 0.25f);
    s.rightFoot = Step(t, 0, 0.15f, 0.07f);
    s.leftFoot = Step(t, 0.5f, 0.15f, 0.07f);
    // Foot x counts outwards, so a negative value brings both feet in towards one line.
    s.rightFoot.shift.x = s.leftFoot.shift.x = -0.06f;
    // A lean of 1 tips the body 15 degrees to its right, and the head leans 12 back the other way.
    s.body = {4, -5 * Wave(t), 4 * Wave(t, 1, 0.2f) - 15 * lean};
    s.bodyShift.x = 0.06f * lean;
    s.head = {6, 0, 12 * lean - 4 * Wave(t, 1, 0.3f)};
    s.rightWing = {.raise = 90 + 9 * Wave(t) + windmill * Wave(t, 3), .sweep = windmill * Wave(t, 3, 0.25f)};
    s.leftWing = {.raise = 90 - 9 * Wave(t) + windmill * Wave(t, 3, 0.5f), .sweep = windmill * Wave(t, 3, 0.75f)};
    s.tail.z = 12 * Wave(t, 1, 0.4f) + 25 * lean;
    s.mood = alarm > 0 ? Mood::Shocked : Mood::Calm;
    return s;
}

Stance CrouchAndLeap(float t) {
    constexpr float kTakeOff = 0.2f;
    if (t >= kTakeOff) {
        // Stretches the remaining 0.8 of the clip over a whole leap: t = 0.6 becomes 0.5.
        return Leap(InverseLerp(kTakeOff, 1, t));
    }
    // Ends 0.03 after take-off, so the crouch is already half released when the leap takes over.
    const float crouch = Hold(t, 0, kTakeOff + 0.03f, 0.06f);
    Stance s{.stretch = 1 - 0.26f * crouch, .body = {18 * crouch, 0, 0}, .head = {-16 * crouch, 0, 0}};
    s.SetWings({.raise = 26 + 14 * crouch, .swing = -55 * crouch});
    s.mood = Mood::Fierce;
    return s;
}

Stance Leap(float t) {
    Stance s = Aloft(Wave(t, 6, 0.25f));
    // The first rise starts before 0, so the leap opens half stretched at 1.11, peaks at 1.22 and
    // is back to 1 by 0.35.
    s.stretch = 1 + 0.22f * Rise(t, -0.05f, 0.05f) * (1 - Rise(t, 0.05f, 0.35f));
    s.body.x -= 12 * Rise(t, 0.3f, 0.8f);
    s.head.x += 18 * Rise(t, 0.3f, 0.8f);
    s.mood = t < 0.45f ? Mood::Happy : Mood::Calm;
    return s;
}

Stance Land(float t) {
    // Starting before 0 means the landing begins with the squash already at about 0.46; it peaks
    // at 0.225. By t = 1 the stance is at ease.
    const float squash = Bump(t, -0.2f, 0.65f);
    Stance s{.stretch = 1 - 0.32f * squash + 0.07f * Bump(t, 0.5f, 1),
             .body = {12 * squash, 0, 0},
             .head = {10 * Bump(t, 0.1f, 0.8f), 0, 0},
             .tail = {25 * Bump(t, 0.1f, 0.8f), 0, 0},
             .mood = squash > 0.5f ? Mood::Strained : Mood::Calm};
    s.SetWings({.raise = 26 + 60 * (1 - Rise(t, 0.2f, 0.9f))});
    s.SetFeet({.shift = {0.05f * squash, 0, 0}});
    return s;
}

Stance Plummet(float t) {
    Stance s{.stretch = 1.1f,
             .body = {-14, 8 * Wave(t), 7 * Wave(t, 1, 0.25f)},
             .head = {-12, 16 * Wave(t, 1, 0.2f), 0},
             .leftWing = {.raise = 112 + 34 * Wave(t, 4)},
             .rightWing = {.raise = 112 + 34 * Wave(t, 4, 0.3f)},
             .leftFoot = Step(2 * t, 0.5f, 0.22f, 0.08f),
             .rightFoot = Step(2 * t, 0, 0.22f, 0.08f),
             .tail = {20, 0, 18 * Wave(t, 3)},
             .mood = Mood::Shocked};
    return s;
}

Stance Tug(float t) {
    // Pulls quickly, holds from 0.3 to 0.45 and gives way slowly. It is zero at both ends, and the
    // right foot lifts only as the pull eases.
    const float heave = Rise(t, 0, 0.3f) - Rise(t, 0.45f, 1);
    return {.stretch = 0.97f - 0.05f * heave,
            .bodyShift = {0, -0.03f, -0.08f - 0.14f * heave},
            .body = {-4, 72, -13 - 14 * heave},
            .head = {-16 - 6 * heave, 14, 10 + 3 * heave * Wave(t, 7)},
            .leftWing = {.raise = 5, .swing = 72, .reach = 0.12f},
            .rightWing = {.raise = 5, .swing = 84, .reach = 0.2f},
            .leftFoot = {.shift = {-0.05f, 0.02f, 0.24f}, .pitch = -42 - 10 * heave},
            .rightFoot = {.shift = {0, 0.04f * Bump(t, 0.6f, 0.95f), -0.14f}, .pitch = -12 * heave},
            .tail = {10, 0, 16 * Wave(t, 2)},
            .mood = heave > 0.5f ? Mood::Strained : Mood::Fierce};
}

Stance Kick(float t) {
    // The wind-up fades from 0.32 to 0.46 while the kick rises from 0.36 to 0.46, so the foot
    // swings straight through from 0.38 behind to 0.52 in front.
    const float windUp = Hold(t, 0, 0.46f, 0.14f);
    const float kick = Rise(t, 0.36f, 0.46f) - Rise(t, 0.62f, 1);
    Stance s{.shift = {0, 0.12f * Arc(t, 0.4f, 0.75f), 0},
             .stretch = 1 - 0.08f * windUp + 0.07f * kick,
             .body = {18 * windUp - 24 * kick, 16 * windUp - 18 * kick, 0},
             .head = {14 * kick, 0, 0},
             .rightFoot = {.shift = {0, 0.2f * windUp + 0.36f * kick, 0.52f * kick - 0.38f * windUp},
                           .pitch = 70 * windUp - 90 * kick},
             .mood = t < 0.6f ? Mood::Fierce : Mood::Happy};
    s.SetWings({.raise = 26 + 35 * windUp + 75 * kick});
    return s;
}

}
