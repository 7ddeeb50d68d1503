/*
 * Works out the chicken's stances for holding a weapon and for three attacks, without keeping any
 * state between calls. The With functions take a stance by value and lay a weapon hold over it.
 * Shoot, Throw and Strike pass them an empty stance and then add offsets, weighted by phases that
 * come from the progress `t`, so the hold has to be applied before the offsets.
 */
#include "content/characters/WeaponMotions.h"

namespace Chicken::Motions {

Stance WithGun(Stance s, const GunStyle& gun) {
    s.body.y = s.body.y / 2 - 18;
    // The two 18s cancel out: with body.y and head.y both 10 they become -13 and 23, whose sum is
    // the halved 10.
    s.head.y = s.head.y / 2 + 18;
    s.rightWing = {.raise = 8, .swing = 78 + s.body.x, .sweep = -14, .reach = 0.08f};
    if (gun.bothWings) {
        s.leftWing = {.raise = 0, .swing = 75 + s.body.x, .sweep = 52, .reach = 0.28f};
    }
    s.mood = Mood::Fierce;
    return s;
}

Stance WithThrowable(Stance s) {
    s.rightWing = {.raise = 98 + s.rightWing.raise / 4, .sweep = 18};
    s.aim = {12, 0, -16};
    s.mood = Mood::Fierce;
    return s;
}

Stance WithWingsUp(Stance s) {
    s.SetWings({.raise = 30 + s.leftWing.raise / 2, .swing = 85, .reach = 0.1f});
    s.body.x += 8;
    s.head.x -= 8;
    s.mood = Mood::Fierce;
    return s;
}

Stance Shoot(float t, const GunStyle& gun) {
    // One ramp builds the kick from 0.12 to 0.26 and the other takes it back from 0.3 to 1.
    const float kick = gun.recoil * (Rise(t, kShotMoment, kShotMoment + 0.14f) - Rise(t, 0.3f, 1));
    Stance s = WithGun({}, gun);
    s.shift.z = -0.1f * kick;
    s.stretch = 1 - 0.07f * kick;
    s.body += Vec3{-13, 9, 0} * kick;
    s.head.x = 8 * kick;
    s.rightWing.swing += 14 * kick;
    s.rightWing.reach -= 0.08f * kick;
    s.leftFoot = {.shift = Vec3{0, 0.07f, 0.12f} * kick, .pitch = -30 * kick};
    s.tail.x = 24 * kick;
    s.aim.x = -26 * kick;
    s.mood = kick > 0.7f ? Mood::Strained : Mood::Fierce;
    return s;
}

Stance Throw(float t, const ThrowStyle& style) {
    const float back = Rise(t, 0, 0.26f) - Rise(t, 0.3f, kThrowMoment);
    const float through = Rise(t, 0.32f, 0.55f) - Rise(t, 0.65f, 1);
    const float overarm = 1 - style.sidearm;
    Stance s = WithThrowable({});
    s.shift.y = 0.1f * style.effort * Arc(t, 0.3f, 0.62f);
    s.stretch = 1 + style.effort * (0.07f * back - 0.07f * through);
    s.body = Vec3{overarm * (20 * through - 14 * back), 34 * back - 38 * through, 10 * overarm * back} * style.effort;
    s.head = -0.7f * s.body;
    // For the flick, with sidearm 0.7, a full `back` adds 0.3 * 35 and takes 15 * 0.7, so the
    // raise stays as it was.
    s.rightWing.raise += overarm * (35 * back - 20 * through) - 15 * style.sidearm * (back + through);
    s.rightWing.sweep += 55 * through - 55 * back;
    s.rightWing.reach = 0.1f * through;
    s.leftWing = {.raise = 26 + 40 * (back + through), .sweep = 45 * back - 35 * through};
    s.leftFoot = {.shift = Vec3{0, 0.12f, 0.18f} * back, .pitch = -40 * back};
    s.rightFoot = {.shift = Vec3{0, 0.1f, -0.2f} * through, .pitch = 45 * through};
    s.tail.z = 22 * (through - back);
    s.aim.x += 85 * through - 60 * back;
    return s;
}

Stance Strike(float t) {
    const float back = Rise(t, 0, 0.3f) - Rise(t, 0.36f, kBlowMoment);
    const float lunge = Rise(t, 0.38f, kBlowMoment) - Rise(t, 0.6f, 1);
    Stance s = WithWingsUp({});
    s.shift = {0, 0.14f * Arc(t, 0.34f, 0.56f), 0.4f * lunge - 0.12f * back};
    s.stretch = 1 + 0.1f * back - 0.08f * lunge;
    s.body.x += 34 * lunge - 26 * back;
    s.headShift.z = 0.1f * lunge;
    // This replaces the wings of WithWingsUp, whose lean and mood remain. A full `back` gives
    // raise 123 and swing 0; a full lunge gives 63 and -50.
    s.SetWings({.raise = 43 + 80 * back + 20 * lunge, .swing = 85 * (1 - back) - 135 * lunge});
    s.tail.x = 25 * lunge;
    return s;
}

}
