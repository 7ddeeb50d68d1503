/*
 * Makes the fair's buildings as props, each modelled around its own origin with its front towards
 * -z. Each function passes MakeProp a footprint and a lambda that draws the mesh; where the lambda
 * uses its `fine` flag, small parts are left out or simplified when it is false. Lamps are set on
 * the finished prop afterwards, in the same local space. Flat details are laid in thin steps
 * towards the front so that they don't flicker against the wall behind, and those offsets have to
 * keep their order.
 */
#include "content/scenery/Buildings.h"

#include "content/scenery/Shapes.h"

namespace Scenery {

using namespace Colors;

namespace {

constexpr Color kDoorway = Color::Hex(0x5A3558);
constexpr Color kSlate = Color::Hex(0x6F6596);

/// Boards along the right half of a gable's outline, from the ridge down, and their mirror image.
void AddRoof(MeshBuilder& mesh, const MeshBuilder::Outline& slope, float depth, float thickness, Color color) {
    // The section runs down the slope and back up along a raised copy, which closes the outline.
    // For the barn's eaves at (4.25, 3.4) and a thickness of 0.35 the raised point is (4.46,
    // 3.75). The ridge, at x = 0, is raised but not moved sideways, so the mirrored halves meet
    // there.
    MeshBuilder::Outline section = slope;
    for (auto point = slope.rbegin(); point != slope.rend(); ++point) {
        section.push_back(*point + Vec2{point->x > 0 ? thickness * 0.6f : 0, thickness});
    }
    mesh.Mirrored([&] {
        mesh.Extrude(section, depth, Gradient(color, Lerp(color, kWhite, 0.2f)));
        // Trim boards half as thick as the roof cap both ends. The copysign moves each outwards by
        // half its own depth, so it starts where the roof stops.
        for (const float end : {-depth / 2, depth / 2}) {
            mesh.Extrude(section, thickness / 2, kCream, {{0, 0, end + std::copysign(thickness / 4, end)}});
        }
    });
}

void AddRoundWindow(MeshBuilder& mesh, Vec3 center, float radius) {
    mesh.At({center}, [&] {
        mesh.Sides(10).Disc(radius, kCream, {.euler = kStanding});
        // The pane covers 0.76 of the cream disc, which leaves a frame, and the crossed bars lie
        // in front of both.
        mesh.Disc(radius * 0.76f, Glow(kLamplight), {{0, 0, -0.02f}, kStanding});
        for (const float roll : {0.0f, 90.0f}) {
            AddPanel(mesh, {0, 0, -0.04f}, {radius * 1.7f, radius * 0.16f}, kCream, roll);
        }
    });
}

void AddAwning(MeshBuilder& mesh, Color stripes) {
    constexpr int kStripes = 7;
    constexpr float kWidth = 3.8f / kStripes;
    // The stripes are centred on this one, so x runs from -3 to 3 widths. An odd count also gives
    // both ends the `stripes` colour.
    constexpr int kMiddle = kStripes / 2;
    for (int i = 0; i < kStripes; ++i) {
        const Color color = i % 2 == 0 ? stripes : kCream;
        const float x = static_cast<float>(i - kMiddle) * kWidth;
        // The quarter turn lays the outline's x along the depth, so its low front corner at -1.45
        // meets the scallops below.
        mesh.Extrude({{-1.45f, 2.65f}, {1.15f, 2.65f}, {0, 3.5f}}, kWidth, color, {{x, 0, 0}, {0, -90, 0}});
        mesh.Polygon(ScallopOutline(kWidth / 2), color, {{x, 2.65f, -1.45f}, kStanding});
    }
}

}

Prop Tent(Color stripes) {
    Prop tent = MakeProp(Vec2{3.5f}, [&](MeshBuilder& mesh, bool fine) {
        constexpr int kGores = 16;
        constexpr float kEaves = 2.7f, kRadius = 3.5f, kHalfGore = 180.0f / kGores;
        // Wall and roof have the same number of gores but take their colours in opposite order, so
        // each colour meets the other at the eaves.
        AddStriped(mesh, {{3.05f, kEaves + 0.2f}, {3.2f, -0.05f}}, kGores, kCream, stripes);
        AddStriped(mesh, {{0.03f, 5.7f}, {0.9f, 4.6f}, {2.3f, 3.6f}, {kRadius, kEaves}}, kGores, stripes, kCream);
        // The eaves are a 16-sided ring, so the scallops are turned by half a gore, 11.25 degrees,
        // to hang from the flat sides. A side's middle is 3.5 * cos, about 3.43, from the axis and
        // its half width is 3.5 * sin, about 0.68.
        mesh.At({.euler = {0, kHalfGore, 0}}, [&] {
            mesh.Around(kGores, [&](int i) {
                mesh.Polygon(ScallopOutline(kRadius * std::sin(Radians(kHalfGore))), i % 2 == 0 ? stripes : kCream,
                             {{0, kEaves, -kRadius * std::cos(Radians(kHalfGore))}, kStanding, {1, 1, 0.7f}});
            });
        });
        // The yellow flap is larger and 0.03 behind the dark doorway, so it shows as a border.
        mesh.Polygon({{-1.15f, 0}, {1.15f, 0}, {0.6f, 1}, {0, 2.3f}, {-0.6f, 1}}, kYellow, {{0, 0, -3.22f}, kStanding});
        mesh.Polygon({{-0.92f, 0}, {0.92f, 0}, {0.42f, 0.95f}, {0, 1.95f}, {-0.42f, 0.95f}}, kDoorway,
                     {{0, 0, -3.25f}, kStanding});
        AddStick(mesh, {0, 5.5f, 0}, {0, 6.7f, 0}, 0.06f, kCream);
        mesh.Triangle({0, 6.7f, 0}, {0, 6.1f, 0}, {1.1f, 6.4f, 0.1f}, Glow(kYellow, 0.4f));
        if (fine) {
            mesh.Sides(6).Sphere(0.22f, kYellow, {{0, 5.7f, 0}});
        }
    });
    tent.lamps = {{{0, 1, -3.6f}, kLamplight, 1.3f, 3.5f}};
    return tent;
}

Prop Booth(Color stripes, std::string_view sign) {
    Prop booth = MakeProp({2.1f, 1.5f}, [&](MeshBuilder& mesh, bool fine) {
        mesh.Box({3.3f, 0.95f, 1.9f}, kCream, {{0, 0.43f, 0}});
        mesh.Checker({3.3f, 0.9f}, 9, 1, stripes, kCream, {{0, 0.45f, -0.96f}, kStanding});
        mesh.Box({3.6f, 0.12f, 2.2f}, kPlank, {{0, 0.95f, 0}});
        mesh.Box({3.3f, 1.7f, 0.1f}, Glow(Gradient(Lerp(stripes, kDoorway, 0.45f), kDoorway), 0.5f),
                 {{0, 1.85f, 0.9f}});
        mesh.Mirrored([&] { AddStick(mesh, {1.6f, 1, -0.9f}, {1.6f, 2.7f, -0.9f}, 0.09f, kCream); });
        AddAwning(mesh, stripes);
        // An empty sign leaves the board out. The coarse form keeps the board but not its letters.
        if (!sign.empty()) {
            mesh.Box({2.3f, 0.8f, 0.1f}, Glow(kYellow, 0.5f), {{0, 3.45f, -0.7f}});
        }
        if (fine) {
            AddLettering(mesh, sign, {0, 3.47f, -0.765f}, {2, 0.52f}, Palette::kInk);
            for (int i = 0; i < 5; ++i) {
                // The index less 2 centres the five prizes, from -1.1 to 1.1 along the counter.
                mesh.Sides(6).Ellipsoid({0.2f, 0.27f, 0.2f}, Glow(Festive(i), 0.5f), {{0.55f * (i - 2), 1.25f, -0.6f}});
            }
        }
    });
    booth.lamps = {{{0, 2.1f, -0.8f}, kLamplight, 1.5f, 4}};
    return booth;
}

Prop Barn(Color walls) {
    Prop barn = MakeProp({4.8f, 5.3f}, [&](MeshBuilder& mesh, bool) {
        constexpr float kFront = -4.5f;
        mesh.Extrude({{-4, -0.05f}, {4, -0.05f}, {4, 3.8f}, {2.6f, 6.1f}, {0, 7.3f}, {-2.6f, 6.1f}, {-4, 3.8f}}, 9,
                     Glow(Gradient(walls.Shaded(0.92f), walls), 0.15f));
        // The eaves reach past the walls, to 4.25 against 4, and the roof is 9.5 deep over a barn
        // of 9.
        AddRoof(mesh, {{0, 7.3f}, {2.6f, 6.1f}, {4.25f, 3.4f}}, 9.5f, 0.35f, kSlate);
        AddPanel(mesh, {0, 1.7f, kFront - 0.02f}, {4.3f, 3.4f}, kCream);
        AddRoundWindow(mesh, {0, 5.2f, kFront - 0.02f}, 0.9f);
        mesh.Mirrored([&] {
            AddPanel(mesh, {1, 1.65f, kFront - 0.04f}, {1.75f, 2.9f}, walls.Shaded(0.75f));
            // The braces follow the diagonals of a door leaf 1.75 by 2.9: that is about 59 degrees
            // and 3.39 long. They must change with the leaf.
            for (const float roll : {59.0f, -59.0f}) {
                AddPanel(mesh, {1, 1.65f, kFront - 0.06f}, {3.4f, 0.2f}, kCream, roll);
            }
            mesh.Box({0.3f, 3.7f, 0.3f}, kCream, {{3.9f, 1.8f, kFront + 0.1f}});
            // Turned to face sideways, just outside the wall at x = 4. The inner mirror puts a
            // window at each end of the wall and the outer one repeats the pair across the barn,
            // four in all.
            mesh.At({{4.02f, 2, 0}, {0, -90, 0}}, [&] {
                mesh.Mirrored([&] { AddRoundWindow(mesh, {2, 0, 0}, 0.7f); });
            });
        });
        // The little roof has four flat sides, about 0.78 from its axis, so it overhangs the box's
        // half width of 0.5.
        mesh.Box({1, 1, 1}, kCream, {{0, 7.9f, -1}})
            .Faceted()
            .Sides(4)
            .Cone(1.1f, 0.9f, walls, {{0, 8.85f, -1}, {0, 45, 0}});
    });
    barn.lamps = {{{0, 5.2f, -4.9f}, kLamplight, 1.8f}};
    return barn;
}

Prop Silo(Color roof) {
    return MakeProp(Vec2{2.2f}, [&](MeshBuilder& mesh, bool fine) {
        mesh.Sides(fine ? 14 : 10).Lathe({{2, -0.05f}, {2, 9}}, Gradient(Color::Hex(0xD5D2E4), kCream));
        // The dome starts 0.1 below the top of the wall and is 0.2 wider, so no gap shows between
        // them.
        mesh.Dome({2.2f, 2, 2.2f}, Gradient(roof, Lerp(roof, kWhite, 0.35f)), {{0, 8.9f, 0}});
        for (const float height : {2.2f, 4.5f, 6.8f}) {
            mesh.Lathe({{2.04f, height}, {2.04f, height + 0.3f}}, roof);
        }
        if (fine) {
            mesh.Mirrored([&] { AddStick(mesh, {0.3f, 0, -2.1f}, {0.3f, 8.9f, -2.1f}, 0.05f, kIron); });
            // Rungs go from 0.6 to 8.4; one more would be at 9, above the rails' end at 8.9. The
            // ladder stands at 2.1, clear of the hoops at 2.04.
            for (int rung = 1; rung < 15; ++rung) {
                AddPanel(mesh, {0, 0.6f * rung, -2.1f}, {0.6f, 0.08f}, kIron);
            }
        }
    });
}

Prop Coop(Color walls) {
    return MakeProp(Vec2{1.6f}, [&](MeshBuilder& mesh, bool) {
        mesh.Extrude({{-1.1f, 0.7f}, {1.1f, 0.7f}, {1.1f, 2.2f}, {0, 3.1f}, {-1.1f, 2.2f}}, 2, walls);
        AddRoof(mesh, {{0, 3.1f}, {1.4f, 1.95f}}, 2.3f, 0.2f, kRed);
        // The legs end at 0.7, where the floor of the house begins.
        mesh.Around(4, [&](int) { AddStick(mesh, {0.85f, -0.05f, 0.85f}, {0.85f, 0.7f, 0.85f}, 0.12f, kBark); });
        mesh.Polygon({{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.7f}, {0.2f, 0.95f}, {-0.2f, 0.95f}, {-0.4f, 0.7f}}, kDoorway,
                     {{0, 0.8f, -1.02f}, kStanding});
        AddRoundWindow(mesh, {0, 2.3f, -1.02f}, 0.3f);
        // The ramp drops from just under the doorway, which starts at 0.8, to the ground.
        mesh.Beam({0, 0.78f, -1}, {0, 0, -2.2f}, {0.75f, 0.07f}, kPlank);
    });
}

}
