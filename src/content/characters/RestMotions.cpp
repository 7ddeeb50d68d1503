/*
 * Poses a chicken that stays on its spot, as pure functions of a clip's progress from 0 to 1. The
 * idle loops start from `Breathe` and add to its stance or replace parts of it, under envelopes
 * that are zero at both ends. The frozen poses are fixed stances passed through `Trembling`.
 * Nothing is kept between calls, so moments can be sampled in any order.
 */
#include "content/characters/Motions.h"

namespace Chicken::Motions {

namespace {

// Whole cycles without lag make the shiver zero at t = 0 and t = 1, so a looped pose meets itself.
// The differing counts keep head and wings out of step.
Stance Trembling(Stance stance, float t) {
    stance.turn.z += 1.2f * Wave(t);
    stance.head.z += 0.8f * Wave(t, 9);
    stance.leftWing.raise += 2 * Wave(t, 11);
    stance.rightWing.raise += 2 * Wave(t, 10);
    return stance;
}

}

// Cycle counts must stay whole for the loop to close; a lag only shifts where in its cycle a part
// starts, so head, wings and tail trail the body.
Stance Breathe(float t) {
    Stance s;
    s.stretch = 1 + 0.028f * Wave(t, 2);
    s.body.z = 2.5f * Wave(t);
    s.head = {2.5f * Wave(t, 2, 0.15f), 0, 4 * Wave(t, 1, 0.1f)};
    s.SetWings({.raise = 28 + 6 * Wave(t, 2, 0.15f)});
    s.tail = {5 * Wave(t, 2, 0.25f), 0, 7 * Wave(t, 1, 0.25f)};
    return s;
}

Stance LookAround(float t) {
    // The holds overlap from 0.36 to 0.42, so the look swings from right (1) to left (-1) without
    // resting ahead; at 0.39 they cancel to 0.
    const float look = Hold(t, 0.08f, 0.42f, 0.06f) - Hold(t, 0.36f, 0.7f, 0.06f);
    const float puzzled = Hold(t, 0.68f, 0.97f, 0.07f);
    Stance s = Breathe(t);
    s.body.y = 14 * look;
    // The head rides on the body, so the turns add up: 14 + 36 = 50 degrees at a full look.
    s.head += Vec3{-6 * puzzled, 36 * look, 7 * look + 18 * puzzled};
    s.headShift.y = 0.035f * std::abs(look);
    s.tail.y = -20 * look;
    s.stretch += 0.04f * Bump(t, 0.66f, 0.8f);
    return s;
}

Stance Peck(float t) {
    const float bow = Hold(t, 0.16f, 0.78f, 0.13f);
    // Two pecks back to back, a pause, then a third that ends at 0.66, just as the bow begins to
    // lift at 0.65.
    const float peck = Bump(t, 0.3f, 0.41f) + Bump(t, 0.41f, 0.52f) + Bump(t, 0.55f, 0.66f);
    const float rear = Bump(t, 0.02f, 0.22f) + Bump(t, 0.72f, 0.95f);
    Stance s = Breathe(t);
    // At the bottom of a peck the body bows 36 + 16 = 52 degrees. The feet stay put, because
    // `Skeleton` places legs against the rig and not the body.
    s.body.x = 36 * bow + 16 * peck - 8 * rear;
    s.bodyShift.y = -0.04f * bow;
    s.head.x += 8 * bow + 16 * peck - 8 * rear;
    s.headShift.z = 0.05f * peck;
    s.SetWings({.raise = 28 + 14 * bow + 14 * peck, .swing = -25 * bow});
    s.tail.z += 16 * bow * Wave(t, 8);
    s.stretch += 0.05f * rear;
    s.mood = t > 0.74f && t < 0.93f ? Mood::Happy : Mood::Calm;
    return s;
}

Stance Ruffle(float t) {
    // The stretch is over at 0.54, before the shake starts at 0.55, so the two never mix and the
    // order of the mood tests below does not matter.
    const float stretch = Hold(t, 0.14f, 0.54f, 0.1f);
    const float shake = Hold(t, 0.55f, 0.92f, 0.08f);
    Stance s = Breathe(t);
    s.stretch += 0.11f * stretch - 0.1f * Bump(t, 0, 0.2f) - 0.06f * shake;
    // Fully stretched, the wings beat between 74 and 138 degrees, short of the 150 where the head
    // is in the way.
    s.SetWings({.raise = 28 + stretch * (78 + 32 * Wave(t, 11)) + 16 * shake});
    s.head += Vec3{-14 * stretch, -20 * shake * Wave(t, 11, 0.15f), 0};
    s.body.y = 16 * shake * Wave(t, 11);
    s.tail.z += 28 * shake * Wave(t, 11, 0.25f);
    s.mood = stretch > 0.4f ? Mood::Happy : shake > 0.4f ? Mood::Shut : Mood::Calm;
    return s;
}

Stance Flamingo(float t) {
    return Trembling({.turn = {0, 0, 9},
                      .stretch = 1.04f,
                      .head = {0, 0, -14},
                      .leftWing = {.raise = 80},
                      .rightWing = {.raise = 125},
                      .rightFoot = {.shift = {0.24f, 0.22f, 0}, .splay = 65},
                      .tail = {0, 0, -20}},
                     t);
}

Stance StarPose(float t) {
    Stance s{.stretch = 1.08f, .head = {-8, 0, 0}, .tail = {15, 0, 0}, .mood = Mood::Shocked};
    s.SetWings({.raise = 128});
    s.SetFeet({.shift = {0.12f, 0.01f, 0}, .splay = 22});
    return Trembling(s, t);
}

Stance MidStride(float t) {
    return Trembling({.body = {20, 18, 0},
                      .head = {-18, -18, 6},
                      .leftWing = {.raise = 40, .swing = 85},
                      .rightWing = {.raise = 45, .swing = -70},
                      .leftFoot = {.shift = {0, 0.26f, -0.42f}, .pitch = 85},
                      .rightFoot = {.shift = {-0.04f, 0, 0.05f}},
                      .mood = Mood::Shocked},
                     t);
}

Stance Cower(float t) {
    Stance s{.stretch = 0.86f,
             .bodyShift = {0, -0.07f, 0},
             .body = {10, 0, 0},
             .head = {6, 0, 0},
             .tail = {-30, 0, 5 * Wave(t, 12)},
             .mood = Mood::Strained};
    // At 158 the wings are past the point where the head is in the way, so `reach` also slides the
    // shoulders forwards.
    s.SetWings({.raise = 158, .swing = -35, .reach = 0.14f});
    return Trembling(s, t);
}

Stance Hero(float t) {
    return Trembling({.stretch = 1.05f,
                      .body = {-8, -14, 12},
                      .head = {-10, 32, 0},
                      .leftWing = {.raise = 48, .swing = -35},
                      .rightWing = {.raise = 128, .sweep = 15},
                      .leftFoot = {.shift = {0.1f, 0, 0}, .splay = 16},
                      .tail = {10, 0, 15},
                      .mood = Mood::Fierce},
                     t);
}

Stance KnockedOut(float t) {
    // The two head waves are a quarter cycle apart, so the head rolls in a circle of 4 degrees: x
    // is 6 at t = 0 and 10 at t = 0.25, while z goes from -13 to -9.
    Stance s{.stretch = 0.95f,
             .bodyShift = {0, -0.16f, 0},
             .body = {-16, 0, -5},
             .head = {10 + 4 * Wave(t, 1, 0.25f), 0, -13 + 4 * Wave(t)},
             .leftWing = {.raise = 66},
             .rightWing = {.raise = 55},
             .mood = Mood::Dazed};
    s.SetFeet({.shift = {0.12f, 0.1f, 0.55f}, .pitch = -80, .splay = 22});
    return s;
}

}
