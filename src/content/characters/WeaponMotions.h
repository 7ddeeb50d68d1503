#pragma once

#include "content/characters/Stance.h"

#include <array>

namespace Chicken {

/// How a gun is handled.
struct GunStyle {
    /// From the grip, along the barrel.
    Vec3 muzzle;
    float seconds;
    /// 1 rocks the chicken on its heels.
    float recoil;
    bool bothWings;
};

/// By weapon index: a pistol, a hand cannon, a blunderbuss and a rapid-fire scatter gun.
inline constexpr std::array<GunStyle, 4> kGunStyles{{
    {{0, 0.12f, 0.5f}, 0.34f, 0.5f, false},
    {{0, 0.12f, 0.65f}, 0.45f, 0.9f, false},
    {{0, 0.12f, 0.75f}, 0.55f, 1.3f, true},
    {{0, 0.12f, 0.7f}, 0.2f, 0.3f, true},
}};

/// How a thing is thrown.
struct ThrowStyle {
    float seconds;
    /// From 0, over the shoulder, to 1, level with it.
    float sidearm;
    /// How much the whole body joins in.
    float effort;
};

/// By weapon index: a quick throw, a flick, a heave and a discus swing.
inline constexpr std::array<ThrowStyle, 4> kThrowStyles{
    {{0.45f, 0, 0.8f}, {0.36f, 0.7f, 0.6f}, {0.6f, 0, 1.4f}, {0.52f, 1, 1.2f}}};

/// The progress of each kind of attack at which it lets go.
inline constexpr float kShotMoment = 0.12f, kThrowMoment = 0.45f, kBlowMoment = 0.5f;

namespace Motions {

/// These put a weapon in the wing of a chicken that is doing something else.
Stance WithGun(Stance stance, const GunStyle& gun);
Stance WithThrowable(Stance stance);
Stance WithWingsUp(Stance stance);

Stance Shoot(float t, const GunStyle& gun);
Stance Throw(float t, const ThrowStyle& style);
/// A lunge with the beak.
Stance Strike(float t);

}

}
