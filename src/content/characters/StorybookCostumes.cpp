/*
 * Dresses six storybook chickens by adding simple shapes to the parts of a `Figure`. Each costume
 * pairs plumage colours with a function that puts hats, belts and tails on the head, body, wing
 * and tail. `At` places a group of shapes in a frame of its own, and `Mirrored` and `Around`
 * repeat one. Small details are added only where `ShowsTrim` allows.
 */
#include "content/characters/Costumes.h"

namespace Chicken::Costumes {

namespace {

constexpr Color kLeather = Color::Hex(0x8A4F2A);
constexpr Paint kArmor = Glow(Gradient(Color::Hex(0xA3B0C8), Color::Hex(0xE6EDF8)), 0.15f);
constexpr Paint kGilt = Glow(Gradient(Color::Hex(0xF5A91E), Color::Hex(0xFFDC55)), 0.35f);

void DressPirate(Figure& f) {
    const Color felt = Color::Hex(0x3B3158);
    // The whole hat is built level inside this frame, so the tilt is set once and brim, flag and
    // feather keep their places on it.
    f.head.At({.position = {0, 0.26f, 0}, .euler = {-10, 0, 6}}, [&] {
        f.head.Dome({0.62f, 0.42f, 0.2f}, felt).Dome({0.37f, 0.25f, 0.35f}, felt);
        // The scale makes the ring an ellipse of about 0.61 by 0.35, which follows the outline of
        // the two domes: 0.62 wide and 0.35 deep.
        f.head.Torus(0.48f, 0.032f, kGilt, {.scale = {1.28f, 1, 0.72f}});
        // The flag of a pirate hen: an egg over crossed bones.
        f.head.At({.position = {0, 0.22f, 0.24f}, .euler = {-32, 0, 0}}, [&] {
            f.head.Feather({0.14f, 0.18f, 0.08f}, Glow(kWhite, 0.6f), {.position = {0, -0.06f, 0.02f}}, -0.2f);
            f.head.Mirrored([&] {
                // One rod slopes up from left to right and its mirror image the other way, so they
                // cross in the middle.
                f.head.Rod({-0.14f, -0.09f, 0.01f}, {0.14f, 0.06f, 0}, 0.018f, Glow(kWhite, 0.6f));
            });
        });
        f.head.Feather({0.15f, 0.5f, 0.07f}, Gradient(kGold, kCream),
                       {.position = {0.2f, 0.15f, -0.16f}, .euler = {-25, 0, -35}});
    });
    f.head.Dab({{-27, 5}, {19.5f, 22.5f}, 9}, felt);
    // The strap climbs round the head and passes beneath the patch: between its points at -42 and
    // -14 it runs through the patch's area, in the same felt.
    f.head.Stroke({{-110, -14}, {-85, -12}, {-62, -6}, {-42, 2}, {-14, 20}, {4, 32}, {22, 42}}, 0.017f, felt);
    f.body.Band(-50, 45, kWhite, 0.012f);
    // Gives stripes from 2 to 12 and 22 to 32, both within the white band's -50 to 45. Their 0.02
    // against its 0.012 lets them show on top.
    for (const float from : {2.0f, 22.0f}) {
        f.body.Band(from, from + 10, Color::Hex(0x2F6BDB), 0.02f);
    }
    f.AddBelt(felt, kGold);
    f.AddWattle();
    f.AddPlumeTail(Color::Hex(0x2F9BFF), kGold);
}

void DressViking(Figure& f) {
    const Color hair = Color::Hex(0xFFE27A);
    f.head.Dome({0.4f, 0.3f, 0.37f}, kArmor, {.position = {0, 0.23f, -0.01f}});
    f.head.Band(32, 44, kLeather, 0.045f);
    f.head.Mirrored([&] {
        f.head.Tube({{0.28f, 0.33f, 0}, {0.47f, 0.38f, 0}, {0.59f, 0.5f, 0}, {0.62f, 0.65f, 0}, {0.57f, 0.8f, 0}},
                    0.105f, 0.015f, Gradient(Color::Hex(0xEBD3A5), kWhite));
        // Lower locks sit further out: x is 0.33 for the first, then about 0.36 and 0.39.
        for (const float drop : {0.2f, 0.04f, -0.12f}) {
            f.head.Feather({0.15f, 0.23f, 0.15f}, hair,
                           {.position = {0.37f - drop * 0.2f, drop, -0.21f}, .euler = {0, 0, 190}}, 0);
        }
    });
    f.AddRuff(kCream);
    f.AddBelt(kLeather, kArmor.top);
    f.AddWattle();
    // A round shield on the back.
    f.tail.At({.position = {0, 0.02f, -0.14f}, .euler = {-78, 0, 0}}, [&] {
        f.tail.Cylinder(0.27f, 0.06f, Color::Hex(0x23A6A0)).Torus(0.27f, 0.035f, kArmor);
        // The bars are 0.07 thick against the disc's 0.06, so the cross stands out from its face;
        // the dome covers the middle.
        f.tail.Box({0.1f, 0.07f, 0.52f}, kCream).Box({0.52f, 0.07f, 0.1f}, kCream).Dome({0.09f, 0.11f, 0.09f}, kGilt);
    });
}

void DressNinja(Figure& f) {
    f.head.Dab({{0, 2}, {57, 29}, 1}, Glow(Color::Hex(0xFFE3BF), 0.25f)).Band(30, 44, kRed, 0.022f);
    // The knot faces straight back, at 36, close to the middle of the band that runs from 30 to
    // 44.
    f.head.Sphere(0.07f, kRed, f.head.Facing({180, 36}, 0.03f));
    f.head.Mirrored([&] {
        f.head.Feather({0.13f, 0.46f, 0.05f}, kRed, {.position = {0, 0.25f, -0.37f}, .euler = {0, 28, -108}}, 0.3f);
    });
    // Uses the plumage's own colours, so the tuft follows any change to the costume's palette.
    f.head.Feather({0.17f, 0.3f, 0.17f}, Gradient(f.plumage.coat, f.plumage.tips),
                   {.position = {0, 0.34f, -0.05f}, .euler = {-15, 0, 0}}, -0.4f);
    f.AddBelt(kRed, kGold);
    f.body.At({.position = {0, 0.17f, -0.45f}, .euler = {0, 0, -52}}, [&] {
        // The pieces meet along one axis: the sheath reaches 0.1 + 0.45 = 0.55, where the guard
        // sits, and the grip starts at 0.68 - 0.12 = 0.56.
        f.body.Cylinder(0.04f, 0.9f, kInk, {.position = {0, 0.1f, 0}});
        f.body.Cylinder(0.1f, 0.03f, kGilt, {.position = {0, 0.55f, 0}});
        f.body.Cylinder(0.042f, 0.24f, kCream, {.position = {0, 0.68f, 0}});
    });
    // The frame is still in force while `AddFanTail` runs, which shrinks the shared tail to 0.8
    // for this costume.
    f.tail.At({.position = {0, -0.1f, -0.03f}, .euler = {-10, 0, 0}, .scale = Vec3{0.8f}}, [&] { f.AddFanTail(); });
}

void DressWizard(Figure& f) {
    const Color cloth = Color::Hex(0x5240C9);
    f.head.At({.position = {0, 0.29f, -0.04f}, .euler = {-14, 0, 5}}, [&] {
        f.head.Lathe({{0, -0.02f}, {0.58f, -0.03f}, {0.58f, 0}, {0.3f, 0.05f}}, cloth);
        // The cone narrows from 0.32 to 0.02 along a path that bends sideways and back; the star
        // below hangs just beyond its last point, so the two must move together.
        f.head.Tube({{0, 0, 0}, {0, 0.2f, 0}, {0.01f, 0.4f, -0.02f}, {0.08f, 0.57f, -0.06f}, {0.25f, 0.66f, -0.1f}},
                    0.32f, 0.02f, Gradient(cloth, Color::Hex(0x7B62F0)));
        f.head.Taper(0.325f, 0.29f, 0.08f, kGilt, {.position = {0, 0.08f, 0}});
        f.head.Star(0.1f, Glow(kGold), {.position = {0.31f, 0.62f, -0.1f}});
        if (f.head.ShowsTrim()) {
            f.head.Around(3, [&](int) {
                f.head.Star(0.07f, Glow(kGold), {.position = {0, 0.25f, 0.225f}, .euler = {-20, 0, 0}});
            });
        }
    });
    f.head.Feather({0.3f, 0.46f, 0.16f}, Glow(kWhite, 0.3f), {.position = {0, -0.14f, 0.33f}, .euler = {164, 0, 0}},
                   -0.55f);
    f.AddCape(cloth);
    f.AddFanTail();
}

void DressKnight(Figure& f) {
    // Turning the dome by -90 points its top backwards, so it wraps the back of the head and
    // leaves the face open.
    f.head.Dome({0.5f, 0.6f, 0.46f}, Glow(Color::Hex(0xB4C2DC), 0.15f),
                {.position = {0, 0.01f, 0.12f}, .euler = {-90, 0, 0}});
    // The visor is up.
    f.head.At({.position = {0, 0.21f, 0.1f}, .euler = {-16, 0, 0}, .scale = {1.06f, 1.1f, 1}}, [&] {
        f.head.Lathe({{0, 0}, {0.43f, 0}, {0.47f, 0.1f}, {0.36f, 0.22f}, {0, 0.3f}}, kArmor, {.scale = {1, 1, 0.92f}});
        if (f.head.ShowsTrim()) {
            // Each slit has the same place in a frame turned by its own yaw, so the four follow
            // the visor's curve, 22 degrees apart.
            for (const float yaw : {-33.0f, -11.0f, 11.0f, 33.0f}) {
                f.head.At({.euler = {0, yaw, 0}}, [&] {
                    f.head.Box({0.04f, 0.11f, 0.03f}, kInk, {.position = {0, 0.155f, 0.385f}, .euler = {-40, 0, 0}});
                });
            }
        }
    });
    f.head.Mirrored([&] { f.head.Sphere(0.075f, kGilt, {.position = {0.48f, 0.12f, 0.06f}}); });
    // One root, three angles: the feathers fan from nearly upright to nearly flat behind.
    for (const float back : {5.0f, 42.0f, 80.0f}) {
        f.head.Feather({0.19f, 0.46f, 0.2f}, Gradient(kRed.Shaded(0.85f), Color::Hex(0xFF6E5C)),
                       {.position = {0, 0.42f, -0.08f}, .euler = {-back, 0, 0}});
    }
    f.body.Band(-12, 50, Glow(Color::Hex(0x2F6BDB), 0.2f)).Star(0.1f, kGilt, f.body.Facing({0, 8}, 0.025f));
    // Fixed to the wing and not the body, so the shoulder plate moves with it.
    f.wing.Dome({0.15f, 0.16f, 0.19f}, kArmor, {.position = {0.01f, -0.1f, 0}});
    f.AddBelt(kLeather, kGold);
    f.AddBoots(kArmor.bottom);
    f.AddFanTail();
}

void DressKing(Figure& f) {
    const Color velvet = Color::Hex(0xD92448);
    f.head.At({.position = {0, 0.31f, -0.02f}, .euler = {-8, 0, 8}}, [&] {
        f.head.Taper(0.26f, 0.29f, 0.15f, kGilt, {.position = {0, 0.06f, 0}});
        f.head.Dome({0.24f, 0.2f, 0.24f}, velvet, {.position = {0, 0.13f, 0}});
        f.head.Around(6, [&](int index) {
            // Each point is 0.28 wide at the base, about the side of a hexagon that lies 0.245
            // from the centre, so six of them close the ring. Another count needs another width.
            f.head.Extrude({{-0.14f, 0}, {0.14f, 0}, {0, 0.23f}}, 0.035f, kGilt,
                           {.position = {0, 0.12f, 0.245f}, .euler = {16, 0, 0}});
            if (f.head.ShowsTrim()) {
                // Sits at the tilted tip: 0.23 leaning out by 16 degrees ends near 0.34 up and
                // 0.31 out.
                f.head.Sphere(0.04f, Glow(kCream, 0.6f), {.position = {0, 0.35f, 0.31f}});
                // Red on even points and green on odd; the colours alternate all the way round
                // because the count is even.
                f.head.Sphere(0.042f, Glow(index % 2 == 0 ? kRed : Color::Hex(0x2FE0A0), 0.7f),
                              {.position = {0, 0.07f, 0.27f}});
            }
        });
    });
    f.body.Torus(0.34f, 0.095f, Glow(kWhite, 0.25f), {.position = {0, 0.235f, 0.02f}, .euler = {8, 0, 0}});
    f.body.Star(0.11f, kGilt, f.body.Facing({0, 0}, 0.02f));
    f.AddCape(velvet);
    f.AddWattle();
    f.AddPlumeTail(kGold, Color::Hex(0x2FE0C8));
}

}

// Namespace constants are private to their source file unless declared `extern` first, so the
// include of `Costumes.h` must stay for the skin table to reach these.
const Costume kPirate{{Color::Hex(0xFF6B5A), kCream, Color::Hex(0xFFB23D)}, DressPirate};
const Costume kViking{{Color::Hex(0xFF9A3D), Color::Hex(0xFFDDA8), Color::Hex(0xE0562A), kGold}, DressViking};
const Costume kNinja{{Color::Hex(0x5659B0), Color::Hex(0x7C80D6), Color::Hex(0x8FD0FF)}, DressNinja};
const Costume kWizard{{Color::Hex(0xC4A2FF), Color::Hex(0xEDE0FF), Color::Hex(0xF58CF0)}, DressWizard};
const Costume kKnight{{Color::Hex(0xA5E052), kCream, Color::Hex(0x3FB34A)}, DressKnight};
const Costume kKing{{Color::Hex(0x58B4FF), Color::Hex(0xDDF1FF), Color::Hex(0x2F6BDB), kGold}, DressKing};

}
