/*
 * Builds a guard from a dressed Figure, a gun and two clips, and wires them to an Animator. Meshes
 * and clips are made by the first call and shared by later guards, while the rig, the animator and
 * the muzzle belong to the given root. The gun's style is the common source for the barrel's
 * shape, the shooting pose, the clip's length and the muzzle's place, so these change together.
 */
#include "content/characters/GuardModel.h"

#include "content/characters/Motions.h"
#include "content/characters/Rig.h"
#include "content/characters/WeaponMotions.h"
#include "engine/core/Random.h"

using namespace Chicken;

namespace {

constexpr float kSize = 1.3f;
constexpr GunStyle kCorkGun{.muzzle = {0, 0.1f, 0.8f}, .seconds = 0.6f, .recoil = 0.9f, .bothWings = true};
constexpr Color kUniform = Color::Hex(0x2F4DA8);
constexpr Color kCork = Color::Hex(0xE3B273);
constexpr Color kWood = Color::Hex(0xB9773F);

void AddCap(Clay& head) {
    head.At({.position = {0, 0.26f, -0.01f}, .euler = {-7, 0, 0}}, [&] {
        head.Cylinder(0.35f, 0.11f, kWhite, {.position = {0, 0.04f, 0}});
        head.Lathe({{0.35f, 0.09f}, {0.47f, 0.21f}, {0.44f, 0.26f}, {0.25f, 0.31f}, {0, 0.32f}}, kUniform);
        head.Ellipsoid({0.32f, 0.035f, 0.25f}, kInk, {.position = {0, 0, 0.29f}, .euler = {12, 0, 0}});
        head.Star(0.1f, Glow(kGold, 0.6f), {.position = {0, 0.16f, 0.44f}, .euler = {15, 0, 0}});
    });
}

void DressGuard(Figure& f) {
    AddCap(f.head);
    // Lifts the comb by 0.27 and shrinks it, so that it shows above the cap.
    f.head.At({.position = {0, 0.27f, -0.06f}, .scale = Vec3{0.85f}}, [&] { f.AddComb(); });
    f.head.Mirrored([&] {
        f.head.Feather({0.13f, 0.3f, 0.1f}, kCream, {.position = {0.02f, -0.15f, 0.39f}, .euler = {0, 22, -108}},
                       -0.4f);
        f.head.Feather({0.11f, 0.24f, 0.1f}, kRed, {.position = {0.01f, -0.18f, 0.38f}, .euler = {-20, 0, 192}});
    });
    // The tunic is a size larger than a hen's body.
    f.body.At({.scale = {1.14f, 1.04f, 1.14f}}, [&] {
        f.body.Ball(Gradient(kUniform.Shaded(0.8f), kUniform));
        f.AddBelt(kInk, kGold);
        f.body.Star(0.075f, Glow(kGold, 0.6f), f.body.Facing({-28, 12}, 0.01f));
        f.body.Dab({{0, 3}, {4, 4.5f}, 2}, Glow(kGold, 0.6f));
    });
    // A sleeve on the right wing is enough, as Parts mirrors it to the left.
    f.wing.Dome({0.13f, 0.24f, 0.18f}, kUniform, {.position = {0, -0.15f, 0}});
    f.AddBoots(kInk);
    f.tail.At({.scale = Vec3{1.3f}}, [&] { f.AddPlumeTail(Color::Hex(0x17A58A), Color::Hex(0x1E6FA8)); });
}

// The barrel, its flare and the cork are placed back from the muzzle, so they follow the gun's
// style; the stock does not. With the muzzle at 0.8 the barrel ends at 0.6, inside the flare
// centred on 0.66.
MeshPtr BuildCorkGun() {
    const Vec3 muzzle = kCorkGun.muzzle;
    const Vec3 alongBarrel{90, 0, 0};
    return MeshBuilder()
        .RoundedBox({0.11f, 0.17f, 0.42f}, 0.04f, kWood, {.position = {0, 0.04f, -0.04f}, .euler = {-12, 0, 0}})
        .Rod({0, muzzle.y, 0.1f}, muzzle - kForward * 0.2f, 0.06f, kRed)
        .Taper(0.06f, 0.115f, 0.16f, kGold, {.position = muzzle - kForward * 0.14f, .euler = alongBarrel})
        .Append(CorkMesh(), {.position = muzzle - kForward * 0.03f, .scale = Vec3{0.75f}})
        .Build();
}

Stance StandWatch(float t) {
    // Looks to one side and then the other. The two spans do not overlap, and like the foot's
    // tapping they lie within the clip, so head and foot are at rest where it loops.
    const float look = Hold(t, 0.1f, 0.42f, 0.08f) - Hold(t, 0.52f, 0.86f, 0.08f);
    Stance s = Motions::Breathe(2 * t);
    s.body.x = -5;
    s.head.y = 26 * look;
    s.rightWing = {.raise = 30, .swing = 50, .reach = 0.08f};
    s.leftWing = {.raise = 42, .swing = -25};
    s.leftFoot.pitch = -22 * Hold(t, 0.4f, 0.95f, 0.05f) * Bounce(t, 14);
    s.aim = {-62, 14, 0};
    s.mood = Mood::Fierce;
    return s;
}

/// A guard's shot leaves at once, so its clip has no run-up.
Stance Fire(float t) {
    // Starts halfway to the shot's moment and plays to the end: t = 0 gives kShotMoment / 2 and t
    // = 1 gives 1.
    return Motions::Shoot(Lerp(kShotMoment / 2, 1.0f, t), kCorkGun);
}

}

MeshPtr CorkMesh() {
    // One mesh serves both the cork in the barrel and the one that flies.
    static const MeshPtr kMesh = MeshBuilder().Taper(0.09f, 0.125f, 0.22f, kCork, {.euler = {90, 0, 0}}).Build();
    return kMesh;
}

GuardModel BuildGuardModel(Entity& root) {
    static const Parts kParts({{Color::Hex(0xD9823B), kUniform, Color::Hex(0x8F4420)}, DressGuard});
    static const MeshPtr kGun = BuildCorkGun();
    static const ClipPtr kWatch = Animate("StandWatch", 5, StandWatch).Looping().Build();
    static const ClipPtr kFire = Animate("Fire", kCorkGun.seconds, Fire).Build();

    // The scale is on this child and not on the root, so whatever else hangs from the root is
    // unscaled. The gun goes on the rig's hold and moves with it.
    AddRig(root.AddChild("Rooster", {.scale = Vec3{kSize}}), kParts).hold.Add<MeshRenderer>({.mesh = kGun});
    auto& animator = root.Add<Animator>(
        {.states = {{"Watch", kWatch}, {"Shoot", kFire}},
         .transitions = {{.to = "Shoot", .when = "Shooting", .fadeSeconds = 0.03f},
                         {.from = "Shoot", .to = "Watch", .unless = "Shooting", .atEnd = true, .fadeSeconds = 0.3f}},
         .speed = Random::Range(0.9f, 1.1f)});
    // Taken from the first pose of the firing clip and fixed to the root, so recoil does not move
    // it. The root lacks the rooster's scale, hence the factor: the gun's own offset of 0.8
    // forwards becomes 1.04.
    return {animator, root.AddChild("Muzzle", {.position = (Fire(0).HoldPosition() + kCorkGun.muzzle) * kSize})};
}
