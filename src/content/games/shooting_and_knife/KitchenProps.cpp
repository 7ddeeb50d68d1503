/*
 * Models the kitchen's cover, walls and breakfast from simple solids. Each function gives
 * Tableware a footprint and a recipe, and Tableware passes them to MakeProp, which says whether
 * the mesh is to be fine. Things stand on y = 0 round the origin, with spines, labels and
 * lettering towards -z. Parts that would share a surface are kept a hundredth or so apart, or sunk
 * into each other, so that they neither flicker nor show gaps.
 */
#include "content/games/shooting_and_knife/KitchenProps.h"

#include "content/scenery/Colors.h"
#include "content/scenery/Shapes.h"

namespace MiniGame::ShootingAndKnife {

using namespace Scenery;
using namespace Scenery::Colors;

namespace {

constexpr Color kCocoa = Color::Hex(0x7A4326);
constexpr Color kSponge = Color::Hex(0xF2BC6B);

/// The camera is never far from the table, so its things are rounder than scenery is.
Prop Tableware(Vec2 footprint, const std::function<void(MeshBuilder& mesh)>& build) {
    // Fine or not, the recipe is the same; just the detail of its curves changes.
    return MakeProp(footprint, [&](MeshBuilder& mesh, bool fine) { build(mesh.Detail(fine ? 1.5f : 1)); });
}

}

Prop Mug(Color glaze) {
    // The footprint is measured from the middle, a little beyond the mug's radius of 0.75. It
    // leaves out the handle, which reaches 1.24.
    return Tableware({0.85f, 0.85f}, [=](MeshBuilder& mesh) {
        // The wall has no top of its own. The cocoa, a disc of 0.68 at a height of 1.36, ends
        // beneath the rim, whose tube covers 0.62 to 0.76, so no gap shows from above. The band
        // keeps a radius of 0.75 where the tapering wall is about 0.73, and so stands clear of it.
        mesh.Lathe({{0.55f, 0}, {0.72f, 0.2f}, {0.75f, 1.45f}}, glaze)
            .Torus(0.69f, 0.07f, kCream, {.position = kUp * 1.45f})
            .Cylinder(0.75f, 0.22f, kCream, {.position = kUp * 0.75f})
            .Disc(0.68f, kCocoa, {.position = kUp * 1.36f})
            .Torus(0.34f, 0.1f, glaze, {.position = {0.8f, 0.8f, 0}, .euler = {90, 0, 0}})
            .Around(3, [&](int) {
                // The cubes reach from 1.25 to 1.51 and so float about half sunk in the cocoa at
                // 1.36.
                mesh.RoundedBox(Vec3{0.26f}, 0.06f, kWhite, {.position = {0.26f, 1.38f, 0.08f}});
            });
    });
}

Prop JamJar(Color jam) {
    return Tableware({0.8f, 0.8f}, [=](MeshBuilder& mesh) {
        // The label is 0.015 wider than the glass, and the oval of jam colour pokes out through
        // its front.
        mesh.Lathe({{0.55f, 0}, {0.7f, 0.15f}, {0.7f, 1.15f}, {0.56f, 1.4f}}, Gradient(jam.Shaded(0.75f), jam))
            .Cylinder(0.715f, 0.55f, kCream, {.position = kUp * 0.66f})
            .Ellipsoid({0.2f, 0.2f, 0.06f}, jam, {.position = {0, 0.66f, -0.7f}});
        // The lid's profile runs from the top down, unlike the jar's. It hangs to 1.3, below the
        // jar's open neck at 1.4, and so hides it.
        AddStriped(mesh, {{0, 1.7f}, {0.58f, 1.68f}, {0.62f, 1.45f}, {0.76f, 1.3f}}, 12, kCream, jam);
    });
}

Prop Cake() {
    return Tableware({1.25f, 1.25f}, [](MeshBuilder& mesh) {
        // Cylinders are placed by their middles: the sponge spans 0.1 to 1.2, sunk slightly into
        // the plate that ends at 0.12. The red layer is 0.02 wider, so it shows as a stripe, and
        // the icing starts at 1 to overlap the sponge's top edge.
        mesh.Taper(1.05f, 1.25f, 0.12f, kWhite, {.position = kUp * 0.06f})
            .Cylinder(1.05f, 1.1f, kSponge, {.position = kUp * 0.65f})
            .Cylinder(1.07f, 0.18f, kRed, {.position = kUp * 0.6f})
            .Lathe({{1.08f, 1}, {1.12f, 1.25f}, {0.98f, 1.4f}, {0, 1.42f}}, kPink)
            .Around(8,
                    [&](int) {
                        mesh.Sphere(0.19f, kCream, {.position = {0.78f, 1.45f, 0}});
                    })
            .Sphere(0.27f, kRed, {.position = kUp * 1.6f});
    });
}

Prop Cheese() {
    return Tableware({1.35f, 0.75f}, [](MeshBuilder& mesh) {
        const Color hole = Color::Hex(0xE39A1F);
        mesh.RoundedBox({2.4f, 1.4f, 1.2f}, 0.12f, Gradient(Color::Hex(0xFFC632), Color::Hex(0xFFDD5C)),
                        {.position = kUp * 0.7f});
        // A spot holds two coordinates and, in z, a radius. It is used twice, on the top and, with
        // x mirrored, on the front: {-0.7, 0.2, 0.25} gives a hole at x -0.7, z 0.2 on top, and
        // one 1.1 times as large at x 0.7 and a height of 0.96 in front. Both lie 0.01 outside the
        // block.
        for (const Vec3& spot : {Vec3{-0.7f, 0.2f, 0.25f}, Vec3{0.1f, -0.24f, 0.17f}, Vec3{0.72f, 0.12f, 0.21f}}) {
            mesh.Disc(spot.z, hole, {.position = {spot.x, 1.41f, spot.y}})
                .Disc(spot.z * 1.1f, hole, {.position = {-spot.x, 0.7f + spot.y * 1.3f, -0.61f}, .euler = kStanding});
        }
    });
}

Prop MilkCarton() {
    return Tableware({0.8f, 0.8f}, [](MeshBuilder& mesh) {
        // The roof starts at 1.58, just inside the carton's top at 1.6, and is turned so that its
        // ridge runs along x. It peaks at 2.03, within the white crest that spans 1.98 to 2.18.
        mesh.RoundedBox({1.3f, 1.6f, 1.3f}, 0.05f, kWhite, {.position = kUp * 0.8f})
            .Box({1.32f, 0.4f, 1.32f}, kBlue, {.position = kUp * 0.22f})
            .Extrude({{-0.65f, 0}, {0.65f, 0}, {0, 0.45f}}, 1.28f, kBlue,
                     {.position = kUp * 1.58f, .euler = {0, 90, 0}})
            .Box({1.28f, 0.2f, 0.08f}, kWhite, {.position = kUp * 2.08f});
        AddLettering(mesh, "MILK", {0, 1, -0.67f}, {1.05f, 0.55f}, kBlue);
    });
}

Prop Fruit(Color peel) {
    return Tableware({0.8f, 0.8f}, [=](MeshBuilder& mesh) {
        // The profile starts and ends on the axis but dips there at both ends: the fruit rests on
        // a ring of radius 0.36, and the stalk rises from a hollow at 1.3 within shoulders at
        // 1.42.
        mesh.Lathe({{0, 0.04f}, {0.36f, 0}, {0.66f, 0.36f}, {0.77f, 0.82f}, {0.66f, 1.22f}, {0.36f, 1.42f}, {0, 1.3f}},
                   Gradient(peel.Shaded(0.85f), Lerp(peel, kYellow, 0.15f)))
            .Rod(kUp * 1.3f, {0.06f, 1.66f, 0}, 0.05f, kBark)
            .Ellipsoid({0.3f, 0.04f, 0.15f}, kLeaf, {.position = {0.32f, 1.58f, 0}, .euler = {0, 0, 15}});
    });
}

Prop Doughnut(Color icing) {
    return Tableware({0.65f, 0.65f}, [=](MeshBuilder& mesh) {
        // The icing is a thinner ring set 0.09 higher, so it covers the top, up to 0.48, and
        // leaves the dough bare below.
        mesh.Torus(0.38f, 0.22f, kSponge, {.position = kUp * 0.2f})
            .Torus(0.37f, 0.19f, icing, {.position = kUp * 0.29f})
            .Around(8, [&](int i) {
                // Sprinkles lie on the crest of the icing. Each is turned 50 degrees further than
                // the last, so they don't all point the same way.
                mesh.Box({0.15f, 0.04f, 0.05f}, i % 2 == 0 ? kWhite : Festive(i),
                         {.position = {0.37f, 0.48f, 0}, .euler = {0, 50.0f * static_cast<float>(i), 0}});
            });
    });
}

Prop Book(Color cover) {
    return Tableware({1.55f, 1.05f}, [=](MeshBuilder& mesh) {
        // The pages fill 0.065 to 0.485 and run slightly into both covers, which end at 0.08 and
        // begin at 0.47. The spine brings the depth to 2, the size that the walls of books count
        // on.
        mesh.Box({2.85f, 0.42f, 1.85f}, kCream, {.position = kUp * 0.275f})
            .Box({3, 0.08f, 1.9f}, cover, {.position = {0, 0.04f, 0.05f}})
            .Box({3, 0.08f, 1.9f}, cover, {.position = {0, 0.51f, 0.05f}})
            .RoundedBox({3, 0.55f, 0.3f}, 0.12f, cover.Shaded(0.9f), {.position = {0, 0.275f, -0.85f}})
            .Quad({1.7f, 1}, Lerp(cover, kWhite, 0.7f), {.position = {0, 0.56f, 0.1f}})
            .Disc(0.3f, cover, {.position = {0, 0.57f, 0.1f}})
            .Mirrored([&] {
                mesh.Box({0.14f, 0.4f, 0.1f}, kYellow, {.position = {1, 0.275f, -0.97f}});
            });
    });
}

Prop Packet(Color card, std::string_view name) {
    return Tableware({1.6f, 0.7f}, [=](MeshBuilder& mesh) {
        // Disc and star are stacked towards the viewer at -0.57 and -0.59, before a front at
        // -0.55. The lettering can share the disc's depth because the disc ends at a height of
        // 2.55, below the letters.
        mesh.RoundedBox({3, 4, 1.1f}, 0.07f, card, {.position = kUp * 2.0f})
            .Disc(0.95f, kCream, {.position = {0, 1.6f, -0.57f}, .euler = kStanding})
            .Polygon(StarOutline(5, 0.75f, 0.36f), kOrange, {.position = {0, 1.6f, -0.59f}, .euler = kStanding});
        AddLettering(mesh, name, {0, 3.25f, -0.57f}, {2.5f, 0.85f}, kWhite);
    });
}

Prop BreakfastPlate() {
    return Tableware({2.3f, 2.3f}, [](MeshBuilder& mesh) {
        // Two shells that meet at the rim, at radius 2 and height 0.3: a blue outside, and a pale
        // inside that sinks to 0.12, where the food lies.
        mesh.Lathe({{1.4f, 0}, {2.2f, 0.28f}, {2, 0.3f}}, kBlue)
            .Lathe({{2, 0.3f}, {1.5f, 0.12f}, {0, 0.12f}}, Color::Hex(0xDDEBFA))
            .Dome({0.95f, 0.12f, 0.8f}, kWhite, {.position = {-0.45f, 0.12f, 0.2f}})
            .Dome({0.38f, 0.32f, 0.38f}, kYellow, {.position = {-0.4f, 0.18f, 0.25f}})
            .Capsule(0.22f, 1.6f, Color::Hex(0xC2603A), {.position = {0.75f, 0.34f, -0.1f}, .euler = {90, 15, 0}})
            .Capsule(0.22f, 1.4f, Color::Hex(0xC2603A), {.position = {1.2f, 0.36f, -0.25f}, .euler = {90, 20, 0}});
    });
}

Prop Teapot() {
    return Tableware({1.8f, 1.7f}, [](MeshBuilder& mesh) {
        AddStriped(mesh, {{0.7f, 2.2f}, {1.3f, 1.85f}, {1.6f, 1.15f}, {1.45f, 0.45f}, {0.95f, 0}}, 14, kCream, kRed);
        // The body is open at the top with a radius of 0.7; the lid of 0.8, set 0.02 lower than
        // that edge, closes it.
        mesh.Dome({0.8f, 0.35f, 0.8f}, kRed, {.position = kUp * 2.18f})
            .Sphere(0.22f, kYellow, {.position = kUp * 2.65f})
            .Tube({{-1.3f, 0.8f, 0}, {-2, 1.15f, 0}, {-2.4f, 2, 0}}, 0.36f, 0.18f, kCream)
            .Torus(0.6f, 0.15f, kRed, {.position = {1.7f, 1.25f, 0}, .euler = {90, 0, 0}});
    });
}

Prop Candle() {
    Prop candle = Tableware({0.75f, 0.75f}, [](MeshBuilder& mesh) {
        mesh.Lathe({{0.55f, 0}, {0.72f, 0.2f}, {0.4f, 0.16f}, {0.42f, 0.5f}, {0, 0.5f}}, kYellow)
            .Cylinder(0.3f, 1.5f, Glow(Gradient(kCream, kLamplight), 0.6f), {.position = kUp * 1.2f})
            .Lathe({{0, 1.98f}, {0.16f, 2.14f}, {0.11f, 2.36f}, {0, 2.6f}}, Glow(Gradient(kOrange, kLamplight)));
    });
    // The lamp sits within the flame, which spans 1.98 to 2.6. It belongs to the prop and not to
    // the mesh, so it is added once the prop is made.
    candle.lamps = {{.position = kUp * 2.3f, .color = kLamplight, .halo = 1.2f, .pool = 2.6f}};
    return candle;
}

}
