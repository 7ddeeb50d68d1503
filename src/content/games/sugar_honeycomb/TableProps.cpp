/*
 * Models the things on the tea table from simple solids, around the origin and upwards from the
 * table at about y = 0. Each function chains its parts on one `MeshBuilder` and passes it to
 * `Finished`, which adds the footprint. The footprint is measured from the middle, along x and z:
 * the spoon's 2 stands for a length of about 4. `Sides` holds for the parts that follow it, so the
 * order within a chain matters.
 */
#include "content/games/sugar_honeycomb/TableProps.h"

#include "content/scenery/Colors.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::SugarHoneycomb {

namespace {

using namespace Scenery::Colors;
using Scenery::Prop;

constexpr Color kTinplate = Color::Hex(0xDCE3F4);
constexpr Color kHoney = Color::Hex(0xFFB020);

Pose Up(float height) {
    return {.position = kUp * height};
}

/// The camera is always close, so one mesh serves at any distance.
Prop Finished(const MeshBuilder& mesh, Vec2 footprint) {
    const MeshPtr built = mesh.Build();
    return {.mesh = built, .coarse = built, .footprint = footprint};
}

}

// The inner wall slopes from the rim down to the floor, where it has a radius of 2.7. The floor's
// disc has 2.75, which closes the seam.
Prop Tin() {
    constexpr float kHeight = 0.36f;
    MeshBuilder mesh;
    mesh.Sides(56)
        .Lathe({{kTinRadius, 0}, {kTinRadius, kHeight}}, Gradient(kRed.Shaded(0.85f), kRed))
        .Lathe({{kTinRadius, kHeight}, {kTinRadius - 0.2f, kTinFloor}}, Gradient(kIron, kTinplate.Shaded(0.8f)))
        .Disc(kTinRadius - 0.15f, Color::Hex(0x8F98BA), Up(kTinFloor));
    for (const float radius : {0.8f, 1.5f, 2.2f}) {
        // Raised by 0.01, so that the rings do not flicker against the floor.
        mesh.Ring(radius, radius + 0.07f, Color::Hex(0xAAB3D0), Up(kTinFloor + 0.01f));
    }
    mesh.Torus(kTinRadius, 0.1f, kTinplate, Up(kHeight)).Torus(kTinRadius, 0.05f, kYellow, Up(0.04f));
    return Finished(mesh, Vec2{kTinRadius + 0.35f});
}

// The paint is flat and stacked in small steps: ring, disc and dots lie 0.01 above the metal, and
// the honeycomb 0.03.
Prop TinLid() {
    constexpr float kHeight = 0.2f;
    MeshBuilder mesh;
    mesh.Sides(48)
        .Cylinder(kTinRadius, kHeight, kRed, Up(kHeight / 2))
        .Torus(kTinRadius, 0.09f, kTinplate, Up(kHeight))
        .Ring(2.45f, 2.55f, kYellow, Up(kHeight + 0.01f))
        .Disc(1.85f, kCream, Up(kHeight + 0.01f))
        .Sides(10)
        .Around(20,
                [&](int) {
                    // Twenty dots, 18 degrees apart, between the cream disc that ends at 1.85 and
                    // the yellow ring that begins at 2.45.
                    mesh.Disc(0.1f, kCream, {.position = {0, kHeight + 0.01f, 2.16f}});
                })
        .Sides(6)
        .Disc(0.55f, kOrange, Up(kHeight + 0.03f))
        .Around(6, [&](int) {
            // With six sides a disc is a hexagon. Six of them surround the one in the middle, 1.05
            // away from it.
            mesh.Disc(0.55f, kHoney, {.position = {0, kHeight + 0.03f, 1.05f}});
        });
    return Finished(mesh, Vec2{kTinRadius + 0.2f});
}

// The pot is a hollow shell, closed by the disc of honey just under its rim. The dipper starts at
// a height of 1.3, below the honey at 1.52, so it seems to stand in it. The two drips are on the
// -z side, which faces the viewer as long as the pot is not turned.
Prop HoneyPot() {
    MeshBuilder mesh(1.8f);
    mesh.Lathe({{0.65f, 0}, {1, 0.35f}, {1.1f, 0.8f}, {0.95f, 1.25f}, {0.72f, 1.5f}}, Gradient(kOrange, kYellow))
        .Torus(0.76f, 0.14f, kCream, Up(1.55f))
        .Disc(0.72f, Color::Hex(0xD9800F), Up(1.52f))
        .Rod({0, 1.3f, 0}, {0.7f, 2.5f, 0.4f}, 0.08f, kPlank)
        .Sphere(0.17f, kPlank, {.position = {0.7f, 2.5f, 0.4f}})
        .Ellipsoid({0.22f, 0.4f, 0.16f}, kHoney, {.position = {-0.2f, 1.35f, -0.85f}})
        .Ellipsoid({0.15f, 0.25f, 0.14f}, kHoney, {.position = {0.2f, 1.45f, -0.83f}});
    return Finished(mesh, Vec2{1.25f});
}

// The syrup rises to 0.38 and the bowl only to 0.32, so it shows as a heap.
Prop Spoon() {
    MeshBuilder mesh(1.8f);
    mesh.Tube({{-0.8f, 0.16f, 0}, {1.9f, 0.14f, 0}}, 0.09f, 0.15f, kPlank)
        .Sphere(0.16f, kPlank, {.position = {1.9f, 0.14f, 0}})
        .Ellipsoid({0.7f, 0.16f, 0.5f}, kPlank, {.position = {-1.35f, 0.16f, 0}})
        .Ellipsoid({0.52f, 0.12f, 0.35f}, Color::Hex(0xE58A12), {.position = {-1.37f, 0.26f, 0}})
        .Ellipsoid({0.14f, 0.02f, 0.06f}, Glow(kCream), {.position = {-1.52f, 0.37f, 0.08f}});
    return Finished(mesh, {2, 0.4f});
}

Prop SugarCubes() {
    MeshBuilder mesh;
    // Cubes of 0.52 have their centres at half of that, 0.26, to rest on the table. The third lies
    // on top of them at 0.52 + 0.26 = 0.78.
    for (const Pose& pose : {Pose{{-0.36f, 0.26f, 0}, {0, 20, 0}}, Pose{{0.34f, 0.26f, -0.12f}, {0, -15, 0}},
                             Pose{{0, 0.78f, 0}, {0, 50, 0}}}) {
        mesh.RoundedBox(Vec3{0.52f}, 0.06f, kWhite, pose);
    }
    return Finished(mesh, {0.85f, 0.6f});
}

// The inner wall goes down only to 0.8, because the tea at 0.84 hides what is below. At that
// height the wall's radius is about 0.78, so the tea's 0.8 leaves no gap. The handle is an upright
// ring whose near side is sunk into the cup.
Prop Teacup() {
    MeshBuilder mesh(2);
    mesh.Lathe({{0.7f, 0}, {1.35f, 0.18f}, {0.7f, 0.1f}, {0, 0.1f}}, kCream)
        .Torus(1.33f, 0.05f, kPink, Up(0.18f))
        .Lathe({{0.45f, 0.1f}, {0.78f, 0.45f}, {0.88f, 1}}, kPink)
        .Lathe({{0.88f, 1}, {0.76f, 0.8f}}, kCream)
        .Torus(0.86f, 0.06f, kCream, Up(1))
        .Disc(0.8f, kBark, Up(0.84f))
        .Torus(0.27f, 0.08f, kPink, {.position = {1, 0.62f, 0}, .euler = {90, 0, 0}});
    return Finished(mesh, Vec2{1.5f});
}

// The cream band is 0.01 thicker than the body, which is enough to show as a stripe around it.
// `Mirrored` makes both ends of the wrapper from one cone.
Prop Sweet(Color color) {
    MeshBuilder mesh(1.5f);
    mesh.Ellipsoid({0.36f, 0.22f, 0.26f}, color, Up(0.22f))
        .Ellipsoid({0.1f, 0.23f, 0.27f}, kCream, Up(0.22f))
        .Mirrored([&] {
            mesh.Cone(0.24f, 0.4f, color, {.position = {0.45f, 0.2f, 0}, .euler = {0, 0, 90}, .scale = {0.5f, 1, 1}});
        });
    return Finished(mesh, {0.65f, 0.35f});
}

Prop Lollipop(Color color) {
    constexpr int kSwirlPoints = 40;
    constexpr Vec3 kHead{-0.7f, 0.12f, 0};
    MeshBuilder::Points swirl;
    for (int i = 0; i < kSwirlPoints; ++i) {
        const float t = static_cast<float>(i) / kSwirlPoints;
        // Radius and angle grow together into a spiral of about 2.3 turns; the last point has t =
        // 0.975 and lies 0.585 from the middle. The line runs just below the head's top face, so
        // its upper part stands out by 0.05.
        swirl.push_back(kHead + Vec3{0.6f * t * std::cos(15 * t), 0.1f, 0.6f * t * std::sin(15 * t)});
    }
    MeshBuilder mesh(1.8f);
    mesh.Rod(kHead, {1.4f, 0.08f, 0}, 0.06f, kCream)
        .Cylinder(0.7f, 0.22f, color, {.position = kHead})
        .Sides(6)
        .Tube(swirl, 0.06f, kCream);
    return Finished(mesh, {1.3f, 0.45f});
}

Prop Daisy() {
    MeshBuilder mesh(1.2f);
    mesh.Around(9,
                [&](int) {
                    // Nine petals, 40 degrees apart. Their inner ends start 0.1 from the middle
                    // and are hidden under the dome.
                    mesh.Ellipsoid({0.12f, 0.05f, 0.26f}, kWhite, {.position = {0, 0.1f, 0.36f}});
                })
        .Dome({0.2f, 0.14f, 0.2f}, kYellow, Up(0.1f))
        .Ellipsoid({0.42f, 0.03f, 0.18f}, kLeaf, {.position = {0.6f, 0.04f, 0.2f}, .euler = {0, -25, 0}});
    return Finished(mesh, Vec2{0.65f});
}

}
