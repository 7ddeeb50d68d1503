/*
 * Poses a chicken for four dances, as functions that keep no state of their own and turn the clip
 * time t into a whole Stance. FlapDance, DiscoDance and CanCan start from Groove, which fills in
 * the hop, stretch, nod and tail, and then add to or replace single fields. SpinDance builds its
 * stance from nothing.
 */
#include "content/characters/Motions.h"

namespace Chicken::Motions {

namespace {

/// Hopping happily on the spot.
Stance Groove(float t, float beats, float height) {
    Stance s{.mood = Mood::Happy};
    s.shift.y = height * Bounce(t, beats);
    s.stretch = 0.88f + 0.19f * Bounce(t, beats, 0.05f);
    s.head.x = 6 * Wave(t, beats, 0.2f) - 4;
    s.tail.x = 14 * Wave(t, beats, 0.4f);
    return s;
}

}

Stance FlapDance(float t) {
    // Weight of the wiggle against the hop. At 0 the wings beat and the body hops; at 1 the hop
    // height is 0.14 * (1 - 1) = 0 and the twisting pose has taken over.
    const float wiggle = Hold(t, 0.46f, 1, 0.08f);
    Stance s = Groove(t, 8, 0.14f * (1 - wiggle));
    // Blends away from the stretch that Groove set, so it has to follow that call.
    s.stretch = Lerp(s.stretch, 0.95f - 0.1f * Bump(t, 0.5f, 1), wiggle);
    s.SetWings({.raise = Lerp(35 + 85 * Bounce(t, 8), 60.0f, wiggle), .swing = -25 * wiggle});
    s.body = Vec3{10, 30 * Wave(t, 8), 8 * Wave(t, 8, 0.25f)} * wiggle;
    s.head += Vec3{-8 * wiggle, -24 * wiggle * Wave(t, 8), 12 * (1 - wiggle) * Wave(t, 4)};
    s.tail.z = 32 * wiggle * Wave(t, 8, 0.2f);
    s.mood = wiggle > 0.5f ? Mood::Happy : Mood::Calm;
    return s;
}

Stance SpinDance(float t) {
    const float flight = Arc(t, 0.18f, 0.58f);
    // The second crouch begins at 0.54, before the flight ends at 0.58, so the landing is already
    // being cushioned as the feet come down.
    const float crouch = Bump(t, 0, 0.22f) + Bump(t, 0.54f, 0.72f);
    const float cheer = Hold(t, 0.64f, 1, 0.08f);
    Stance s{.shift = {0, 0.5f * flight, 0},
             .turn = {0, 360 * Rise(t, 0.18f, 0.58f), 0},
             .stretch = 1 - 0.24f * crouch + 0.14f * Bump(t, 0.16f, 0.42f) + 0.05f * cheer,
             .body = {10 * crouch, 0, 9 * cheer * Wave(t, 6)},
             .head = {-10 * cheer, 0, 10 * cheer * Wave(t, 6, 0.15f)},
             .tail = {-25 * flight, 0, 22 * cheer * Wave(t, 6, 0.3f)},
             .mood = t > 0.18f && t < 0.7f ? Mood::Happy : Mood::Calm};
    s.SetWings({.raise = 30 + 70 * flight + cheer * (95 + 16 * Wave(t, 12)), .swing = -35 * crouch});
    s.SetFeet({.shift = Vec3{0.08f, 0.06f, 0} * flight, .pitch = 30 * flight, .splay = 25 * flight});
    return s;
}

Stance DiscoDance(float t) {
    // Tripling and clamping holds the pose at either side and crosses over quickly: a wave of 0.5
    // gives 1.5, cut to 1.
    const float side = std::clamp(3 * Wave(t), -1.0f, 1.0f);
    const float right = (1 + side) / 2;
    const float point = 112 + 30 * Wave(t, 4, 0.25f);
    Stance s = Groove(t, 8, 0.05f);
    s.bodyShift.x = 0.07f * Wave(t, 4);
    s.body = {0, -14 * side, 10 * side + 7 * Wave(t, 4)};
    s.head += Vec3{-6, 26 * side, -8 * Wave(t, 4, 0.1f)};
    s.rightWing = {.raise = Lerp(42.0f, point, right), .swing = -30 * (1 - right)};
    s.leftWing = {.raise = Lerp(point, 42.0f, right), .swing = -30 * right};
    s.SetFeet({.shift = {0.06f, 0, 0}, .splay = 10});
    s.tail.z = 25 * Wave(t, 4, 0.2f);
    s.mood = side > 0 ? Mood::Calm : Mood::Happy;
    return s;
}

Stance CanCan(float t) {
    const float sway = Wave(t, 2);
    const auto kick = [](float amount) -> Stance::Foot {
        // Dropping the negative half lets the two calls with opposite signs lift one foot at a
        // time: a sway of 0.5 raises the right foot by 0.13 and leaves the left at 0.
        const float up = std::max(amount, 0.0f);
        return {.shift = Vec3{0.2f, 0.26f, 0.3f} * up, .pitch = -65 * up, .splay = 35 * up};
    };
    Stance s = Groove(t, 4, 0.17f);
    s.turn = {0, 16 * sway, 10 * sway};
    s.body.x = -10 * std::abs(sway);
    s.head.z = -12 * Wave(t, 2, 0.08f);
    s.rightFoot = kick(sway);
    s.leftFoot = kick(-sway);
    s.rightWing.raise = 98 + 32 * Wave(t, 2, 0.08f);
    s.leftWing.raise = 98 - 32 * Wave(t, 2, 0.08f);
    s.tail.z = -25 * Wave(t, 2, 0.2f);
    return s;
}

}
