/*
 * Dresses eight chickens, each a Costume that pairs a set of colours with a function. Parts calls
 * that function once per fineness on a new Figure whose bare body is already modelled, so the
 * functions here mostly add pieces and keep nothing between calls. They mix Figure's ready-made
 * pieces with shapes of their own, and ask the clay for its level of detail to drop small pieces
 * or use fewer facets.
 */
#include "content/characters/Costumes.h"

namespace Chicken::Costumes {

namespace {

constexpr Color kLeather = Color::Hex(0x8A4F2A);
constexpr Color kSteel = Color::Hex(0xC9D3E3);
constexpr Color kSlate = Color::Hex(0x4A4763);
constexpr Color kBlue = Color::Hex(0x2F9BFF);

void DressHen(Figure& f) {
    f.AddComb();
    f.AddWattle();
    f.AddRuff(kWhite);
    f.AddFanTail();
}

/// Half an eggshell with a broken rim, open upwards from the origin.
void AddShell(Clay& clay, Vec3 radii) {
    constexpr int kTeeth = 8;
    const Paint shell = Glow(Color::Hex(0xFFFDF6), 0.25f);
    // A float, so that the divisions by it below are not cut to whole numbers.
    const float rows = clay.ShowsTrim() ? 6 : 3;
    const auto point = [=](float u, float v) {
        // Runs from 1 at the start of a tooth to 0 halfway and back to 1, so there is a notch in
        // the middle of every eighth of the rim.
        const float tooth = std::abs(std::fmod(u * kTeeth, 1.0f) - 0.5f) * 2;
        // The bowl is finished one row early: with six rows, v = 5/6 already reaches 0 degrees,
        // and the last row is left to form the teeth. Starting at -89.9 keeps the lowest ring a
        // hair wide instead of shrinking it to a point.
        const float up = Radians(Lerp(-89.9f, 0.0f, std::min(v * rows / (rows - 1), 1.0f)));
        const Vec3 unit{std::cos(up) * std::cos(u * kTau), std::sin(up), std::cos(up) * std::sin(u * kTau)};
        // The teeth are added after scaling, so they rise 0.01 to 0.11 above the rim whatever the
        // radii.
        return unit * radii + kUp * (v > 0.95f ? 0.01f + 0.1f * tooth : 0);
    };
    // Needs an even number of columns per tooth. With one, the samples would all fall on the peaks
    // and the rim would come out smooth.
    const int columns = kTeeth * (clay.Level() == Fineness::Close ? 4 : 2);
    clay.Surface(columns, static_cast<int>(rows), point, shell);
}

void DressHatchling(Figure& f) {
    // Rolled by 173 degrees, the shell opens downwards and becomes a cap, a little askew. The one
    // on the body keeps its opening upwards, like a cup.
    f.head.At({.position = {0.02f, 0.25f, -0.04f}, .euler = {-12, 0, 173}}, [&] {
        AddShell(f.head, {0.4f, 0.38f, 0.375f});
    });
    f.body.At({.position = {0, -0.07f, 0}}, [&] { AddShell(f.body, {0.455f, 0.34f, 0.475f}); });
    // At poses whatever is added to the tail inside the lambda, so a Figure method can be called
    // there as long as it draws on that same clay.
    f.tail.At({.position = {0, 0.1f, 0}, .scale = Vec3{0.75f}}, [&] { f.AddFanTail(); });
}

void DressChef(Figure& f) {
    const Paint linen = Glow(kWhite, 0.2f);
    f.head.At({.position = {0, 0.29f, -0.03f}, .euler = {-8, 0, -7}}, [&] {
        f.head.Taper(0.27f, 0.29f, 0.3f, linen, {.position = {0, 0.13f, 0}});
        // Five puffs in a ring, with the dome below filling the gap in their middle.
        f.head.Around(5, [&](int) { f.head.Sphere(0.19f, linen, {.position = {0, 0.38f, 0.2f}}); });
        f.head.Dome({0.26f, 0.2f, 0.26f}, linen, {.position = {0, 0.44f, 0}});
    });
    f.head.Mirrored([&] {
        f.head.Feather({0.085f, 0.24f, 0.07f}, kLeather, {.position = {0.04f, -0.17f, 0.39f}, .euler = {0, 20, -98}},
                       -0.5f);
    });
    f.body.Dab({{0, -12}, {44, 44}, 3}, linen).Band(-6, 2, linen, 0.018f);
    f.AddScarf(kRed);
    f.AddFanTail();
}

void DressCowboy(Figure& f) {
    const Color felt = Color::Hex(0xA5602E);
    f.head.At({.position = {0, 0.29f, -0.03f}, .euler = {-12, 0, 0}}, [&] {
        // The brim is two sheets. A negative side runs the sweep the other way round, which turns
        // the faces over, so one sheet looks up and the other down.
        for (const float side : {1.0f, -1.0f}) {
            const auto brim = [side](float u, float v) {
                const Vec2 at = Vec2{std::cos(u * kTau), side * std::sin(u * kTau)} * Lerp(0.2f, 0.58f, v);
                // The cube curls the brim up at the left and right, by about 0.18 at x = 0.58, and
                // leaves front and back flat; without abs one side would bend down. The sheets lie
                // 0.04 apart at the inner edge and meet at v = 1, so the outer edge is closed.
                return Vec3{at.x, 0.9f * std::pow(std::abs(at.x), 3.0f) - side * 0.02f * (1 - v * v), at.y * 0.92f};
            };
            f.head.Surface(f.head.ShowsTrim() ? 20 : 8, f.head.ShowsTrim() ? 3 : 1, brim, felt);
        }
        // The profile climbs to 0.34 and ends at 0.28 on the axis, which dents the crown.
        f.head.Lathe({{0.3f, 0}, {0.27f, 0.24f}, {0.21f, 0.33f}, {0.12f, 0.34f}, {0, 0.28f}}, felt);
        f.head.Taper(0.325f, 0.315f, 0.08f, kCream, {.position = {0, 0.06f, 0}});
        f.head.Star(0.09f, Glow(kGold, 0.5f), {.position = {0, 0.17f, 0.305f}});
    });
    f.AddScarf(kBlue);
    f.AddBelt(kLeather, kGold);
    f.AddBoots(kLeather);
    f.AddFanTail();
}

void DressPunk(Figure& f) {
    const Paint dye = Glow(Gradient(Color::Hex(0x19C48A), Color::Hex(0xC8FF3D)), 0.3f);
    for (int spike = 0; spike < 6; ++spike) {
        // Runs from 48 to 173 degrees, so the row of spikes passes the top of the head at 90 and
        // continues down the back.
        const float up = 48 + 25 * static_cast<float>(spike);
        // Longest at the second and third spikes, 0.585, and down to 0.375 at the last.
        const float length = 0.62f - 0.07f * std::abs(static_cast<float>(spike) - 1.5f);
        f.head.Feather({0.16f, length, 0.21f}, dye, f.head.Sticking({0, up}, -0.12f), -0.7f);
    }
    f.body.Band(-28, 50, kSlate, 0.018f).Dab({{0, 0}, {18, 34}, 6}, kWhite);
    f.body.Torus(0.35f, 0.055f, kInk, {.position = {0, 0.235f, 0.03f}, .euler = {8, 0, 0}});
    if (f.body.ShowsTrim()) {
        f.body.Around(9, [&](int) { f.body.Cone(0.04f, 0.12f, Glow(kSteel, 0.5f), f.body.Sticking({0, 31}, 0.08f)); });
        f.head.Torus(0.06f, 0.016f, Glow(kGold, 0.5f), {.position = {0.46f, -0.08f, 0}, .euler = {90, 0, 0}});
    }
    f.AddWattle();
    f.AddBoots(kInk);
    f.AddPlumeTail(dye.top, dye.bottom);
}

void AddSwimRing(Clay& body) {
    constexpr int kStripes = 8;
    const int scale = body.Level() == Fineness::Close ? 3 : body.ShowsTrim() ? 2 : 1;
    const auto stripe = [](float u, float v) {
        // A circle of radius 0.115 around a point 0.47 out and 0.17 down, so the ring reaches from
        // 0.355 to 0.585 from the axis.
        const Vec3 section{0, 0.115f * std::sin(v * kTau) - 0.17f, 0.47f - 0.115f * std::cos(v * kTau)};
        return Euler(0, u * 360 / kStripes, 0) * section;
    };
    // One stripe spans 360 / 8 = 45 degrees and Around repeats it to close the ring. The number of
    // stripes must stay even, or two of one colour would meet at the seam.
    body.Around(kStripes, [&](int index) {
        body.Surface(scale, 2 + 3 * scale, stripe, Glow(index % 2 == 0 ? kRed : kWhite, 0.2f));
    });
}

void DressDiver(Figure& f) {
    f.head.Band(0, 12, kSlate, 0.003f);
    MeshBuilder::Outline mask;
    const int steps = f.head.ShowsTrim() ? 24 : 10;
    // Includes the last step, which falls on the first point again and closes the outline.
    for (int step = 0; step <= steps; ++step) {
        const float angle = kTau * static_cast<float>(step) / static_cast<float>(steps);
        // The high power confines the notch to the bottom: it is 1 straight down, but only about
        // 0.1 at 30 degrees to either side.
        const float nose = std::pow(std::max(-std::cos(angle), 0.0f), 16.0f);
        // Clamping flattens the top at 6 + 26 = 32 and the bottom at 6 - 24 = -18; the notch lifts
        // the bottom's middle to -2, leaving room for the beak.
        mask.push_back({52 * std::sin(angle), 6 + std::clamp(36 * std::cos(angle), -24.0f, 26.0f) + 16 * nose});
    }
    f.head.Dab({{0, 6}, {52, 25}, 1}, Glow(Color::Hex(0xD9F7FF), 0.5f)).Stroke(mask, 0.04f, Color::Hex(0x2F6BDB));
    f.head.Tube(
        {{0.1f, -0.17f, 0.38f}, {0.36f, -0.22f, 0.27f}, {0.5f, -0.06f, 0.08f}, {0.51f, 0.5f, 0}, {0.51f, 0.62f, -0.1f}},
        0.042f, kGold);
    f.AddComb(Color::Hex(0xFF5C4D));
    AddSwimRing(f.body);
    // Must come before the flipper, because it replaces the whole leg clay and would discard
    // anything already added.
    f.RemoveToes();
    f.leg.Extrude({{-0.07f, -0.08f}, {0.07f, -0.08f}, {0.2f, 0.38f}, {0.05f, 0.34f}, {-0.11f, 0.41f}}, 0.06f, kGold,
                  {.position = {0, 0.03f, 0}, .euler = {90, 10, 0}});
    f.tail.At({.position = {0, 0.08f, 0}}, [&] { f.AddFanTail(); });
}

void DressAstronaut(Figure& f) {
    const Paint suit = Glow(Color::Hex(0xF4F6FF), 0.15f);
    // Pitching the dome by -90 degrees points it backwards, so the helmet is open at the face. The
    // ring below trims that opening.
    f.head.Dome({0.52f, 0.66f, 0.49f}, suit, {.position = {0, 0.01f, 0.14f}, .euler = {-90, 0, 0}});
    f.head.Torus(0.47f, 0.06f, kOrange,
                 {.position = {0, 0.01f, 0.15f}, .euler = {90, 0, 0}, .scale = {1.04f, 1, 0.96f}});
    f.head.Mirrored([&] {
        f.head.Cylinder(0.13f, 0.12f, kBlue, {.position = {0.5f, 0, -0.05f}, .euler = {0, 0, 90}});
    });
    f.head.Rod({0.53f, 0, -0.05f}, {0.58f, 0.58f, -0.08f}, 0.016f, kSlate);
    f.head.Sphere(0.06f, Glow(kRed), {.position = {0.58f, 0.6f, -0.08f}});
    f.head.Star(0.15f, Glow(kOrange, 0.3f), {.position = {0, 0.14f, -0.485f}, .euler = {20, 0, 0}});
    f.body.Band(-70, 50, suit);
    f.body.RoundedBox({0.26f, 0.16f, 0.08f}, 0.03f, kBlue, f.body.Facing({0, -2}, 0.02f));
    f.body.Mirrored([&] {
        f.body.Capsule(0.125f, 0.48f, kOrange, {.position = {0.17f, 0.04f, -0.5f}});
        f.body.Taper(0.11f, 0.06f, 0.1f, kSlate, {.position = {0.17f, -0.22f, -0.5f}});
        f.body.Cone(0.075f, 0.2f, Glow(Gradient(kCream, kGold)),
                    {.position = {0.17f, -0.36f, -0.5f}, .euler = {180, 0, 0}});
    });
    // Boots take a single colour, not a paint, hence the top of the suit's gradient.
    f.AddBoots(suit.top);
}

void DressRobot(Figure& f) {
    const Paint lamp = Glow(Color::Hex(0x5CFFE0));
    f.head.Band(42, 88, kSlate, 0.025f);
    f.head.Rod({0, 0.38f, 0}, {0, 0.68f, 0}, 0.022f, kSteel).Sphere(0.085f, Glow(kRed), {.position = {0, 0.72f, 0}});
    f.head.Mirrored([&] {
        f.head.Cylinder(0.15f, 0.14f, kSlate, {.position = {0.45f, 0.02f, -0.02f}, .euler = {0, 0, 90}});
        f.head.Cone(0.09f, 0.18f, lamp, {.position = {0.6f, 0.02f, -0.02f}, .euler = {0, 0, -90}});
    });
    f.body.Torus(0.33f, 0.06f, kSlate, {.position = {0, 0.23f, 0.03f}});
    f.body.RoundedBox({0.36f, 0.24f, 0.1f}, 0.03f, kSlate, f.body.Facing({0, -8}));
    // One test serves the lamps on the body and the vents on the head, since a Figure gives its
    // clays the same fineness.
    if (f.body.ShowsTrim()) {
        // The first entry spells out its type, which the other two need in order to be read as
        // pairs.
        for (const auto& [yaw, color] : {std::pair{-13.0f, kRed}, {0.0f, kGold}, {13.0f, lamp.top}}) {
            f.body.Sphere(0.04f, Glow(color), f.body.Facing({yaw, -8}, 0.055f));
        }
        for (const float up : {-12.0f, 2.0f, 16.0f}) {
            // Yaws centred on 180 place the vents on the back of the head.
            f.head.Stroke({{158, up}, {172, up}, {188, up}, {202, up}}, 0.018f, kSlate);
        }
    }
    // A wind-up key in place of a tail.
    f.tail.Rod({}, {0, 0.08f, -0.36f}, 0.04f, kGold);
    f.tail.Mirrored([&] {
        f.tail.Torus(0.115f, 0.045f, kGold, {.position = {0.14f, 0.08f, -0.36f}, .euler = {50, 0, 0}});
    });
    f.AddBoots(kSlate);
}

}

// The colours are coat, breast, tips and feet. Where the fourth is left out, the feet stay orange,
// as set in Plumage.
const Costume kHen{{Color::Hex(0xFFFCF5), kWhite, Color::Hex(0xFFDA8F)}, DressHen};
const Costume kHatchling{{Color::Hex(0xFFD93B), Color::Hex(0xFFF0A0), Color::Hex(0xFFAE2B)}, DressHatchling};
const Costume kChef{{Color::Hex(0xFFB0C4), kCream, Color::Hex(0xFF7FA3)}, DressChef};
const Costume kCowboy{{Color::Hex(0xF5B461), kCream, Color::Hex(0xC96A2B)}, DressCowboy};
const Costume kPunk{{Color::Hex(0xFF66C4), kWhite, Color::Hex(0xA63CE8)}, DressPunk};
const Costume kDiver{{Color::Hex(0x3FDCD0), Color::Hex(0xD5FFF6), Color::Hex(0x1E9BE0), kGold}, DressDiver};
const Costume kAstronaut{{Color::Hex(0x9AEFB5), kWhite, Color::Hex(0x45CF94)}, DressAstronaut};
const Costume kRobot{{Color::Hex(0xB4D2EE), kSteel, Color::Hex(0x6484C4), kSteel}, DressRobot};

}
