/*
 * Builds the fair's large attractions. What stands still is made as a Prop and placed on the
 * stage, while moving parts become entities with a mesh and a Motion of their own, hung under an
 * entity at the same spot so that they line up with the still part. Props that are the same for
 * every call are kept in function statics and shared. The balloon, the crowd and the stand also
 * draw on the stage's random stream, so the order of calls affects what they get.
 */
#include "content/scenery/Attractions.h"

#include "content/scenery/Layout.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace Scenery {

using namespace Colors;

namespace {

// With the hub at 9.6 and a radius of 7 the rim comes down to 2.6, and a gondola hangs 1.9 below
// it, which leaves 0.7 above the ground. Change these together.
constexpr float kWheelRadius = 7, kWheelHub = 9.6f, kWheelHalfDepth = 0.75f, kWheelSpeed = 7;
constexpr int kGondolas = 8;
constexpr float kRowDepth = 1.2f, kRowRise = 0.7f, kSeatWidth = 1.25f;
constexpr float kCoarseCrowdFrom = 36;

// The pose is relative to `parent`, so a part can ride on another moving part, as the gondolas do
// on the wheel.
Entity& AddMoving(Entity& parent, std::string name, const Pose& pose, const MeshBuilder& mesh, Motion::Setup motion) {
    Entity& entity = parent.AddChild(std::move(name), pose);
    entity.Add<MeshRenderer>({.mesh = mesh.Build()});
    entity.Add<Motion>(motion);
    return entity;
}

// Counts turns from the top towards +x: 0 gives (0, radius) and 0.25 gives (radius, 0).
Vec3 OnWheel(float turns, float radius, float z) {
    return {std::sin(turns * kTau) * radius, std::cos(turns * kTau) * radius, z};
}

MeshBuilder Wheel() {
    // Two pieces for each gondola put every other joint of the rim at a gondola: number 3 hangs at
    // 3/8 of a turn, which is joint 6 of 16.
    constexpr int kPieces = 2 * kGondolas;
    MeshBuilder mesh;
    for (int i = 0; i < kPieces; ++i) {
        // For the last piece `next` is 1, a full turn, which closes the ring.
        const float here = static_cast<float>(i) / kPieces, next = (i + 1.0f) / kPieces;
        for (const float z : {-kWheelHalfDepth, kWheelHalfDepth}) {
            AddStick(mesh, OnWheel(here, kWheelRadius, z), OnWheel(next, kWheelRadius, z), 0.17f, Glow(kRed, 0.4f));
        }
        const float front = -kWheelHalfDepth;
        AddStick(mesh, {0, 0, front}, OnWheel(here, kWheelRadius, front), 0.09f, Glow(kCream, 0.6f));
        AddStick(mesh, OnWheel(here, 4, front), OnWheel(next, 4, front), 0.13f, Glow(kYellow, 0.7f));
        mesh.Sides(6).Disc(0.27f, Glow(kLamplight), {OnWheel(here, kWheelRadius, front - 0.2f), kStanding});
    }
    // The star sits just in front of the axle, whose front end is at -1.5.
    return mesh.Extrude(StarOutline(5, 1.5f, 0.75f), 0.2f, Glow(kYellow), {{0, 0, -1.6f}});
}

// The origin is the point on the rim and the cabin hangs below it, so turning and swaying pivot
// there.
MeshBuilder Gondola(Color color) {
    MeshBuilder mesh;
    const Paint paint = Glow(color, 0.4f);
    mesh.Sides(8).Lathe({{0, -1.9f}, {0.65f, -1.8f}, {0.85f, -1.15f}, {0, -1.15f}}, paint);
    mesh.Cone(0.95f, 0.5f, paint, {{0, -0.25f, 0}});
    AddStick(mesh, {0, -1.2f, 0}, {0, -0.4f, 0}, 0.08f, kCream);
    return mesh;
}

void AddStandFrame(MeshBuilder& mesh, const Grandstand& stand) {
    for (int row = 0; row < stand.rows; ++row) {
        // Each row is a block from the ground up, not a step laid on the one before. Row 0 is 0.7
        // high with its middle 0.6 back; row 2 is 2.1 high and 3 back. The plank ends exactly at
        // `top`, where the spectators stand.
        const float top = kRowRise * (row + 1), z = kRowDepth * (row + 0.5f);
        mesh.Box({stand.width, top, kRowDepth}, row % 2 == 0 ? stand.color : kCream, {{0, top / 2 - 0.05f, z}});
        mesh.Box({stand.width + 0.2f, 0.1f, kRowDepth + 0.1f}, kPlank, {{0, top - 0.05f, z}});
    }
    const int stripes = StepsBetween({}, kRight * stand.width, 0.8f);
    // Dividing the width by the whole number of stripes makes them fill the front exactly,
    // whatever the width.
    const float width = stand.width / stripes, back = kRowDepth * stand.rows, top = kRowRise * stand.rows;
    for (int i = 0; i < stripes; ++i) {
        const float x = width * (i + 0.5f) - stand.width / 2;
        mesh.Polygon(ScallopOutline(width / 2), i % 2 == 0 ? kCream : kYellow,
                     {{x, kRowRise - 0.1f, -0.02f}, kStanding});
        mesh.Box({width, 1.5f, 0.1f}, i % 2 == 0 ? kCream : stand.color, {{x, top + 0.7f, back}});
    }
}

}

void AddWindmill(Stage& stage, const Spot& spot) {
    // Built on the first call and shared by all windmills, so nothing in it may depend on `spot`.
    static const Prop kTower = MakeProp(Vec2{2.7f}, [](MeshBuilder& mesh, bool) {
        mesh.Sides(10).Lathe({{2.55f, -0.05f}, {2.4f, 1.2f}, {2.2f, 1.25f}}, kStone);
        mesh.Lathe({{2.3f, 1.2f}, {1.5f, 7.5f}}, kCream);
        mesh.Lathe({{0, 7.3f}, {1.95f, 7.3f}, {1.4f, 8.7f}, {0, 9.8f}}, kRed);
        mesh.Box({1.2f, 2.1f, 0.6f}, kBark, {{0, 1, -2.3f}})
            .Box({0.7f, 0.9f, 0.4f}, Glow(kLamplight), {{0, 4.2f, -1.8f}});
        AddStick(mesh, {0, 8, 0}, {0, 8, -2.3f}, 0.25f, kBark);
    });
    stage.Place(kTower, spot);
    MeshBuilder sails;
    for (int i = 0; i < 4; ++i) {
        // The four sails are a quarter turn apart and start 25 degrees off upright.
        sails.At({.euler = {0, 0, 90.0f * i + 25}}, [&] {
            AddStick(sails, {}, {0, 5, 0}, 0.13f, kBark);
            sails.Box({1.3f, 3.7f, 0.06f}, kPlank, {{0.65f, 3.1f, 0}});
            sails.Checker({1.1f, 3.5f}, 1, 5, kWhite, kRed, {{0.68f, 3.1f, -0.06f}, kStanding});
        });
    }
    sails.Sides(8).Sphere(0.45f, kYellow);
    // The sails' parent has the pose the tower was placed with, so their offset turns and scales
    // with it. At -2.4 they clear the axle's end at -2.3.
    AddMoving(stage.Root().AddChild("Windmill", spot.ToPose()), "Sails", {{0, 8, -2.4f}}, sails, {.spin = {0, 0, 24}});
}

void AddFerrisWheel(Stage& stage, const Spot& spot) {
    static const Prop kFrame = MakeProp({5.5f, 2.5f}, [](MeshBuilder& mesh, bool) {
        mesh.Box({9.5f, 0.5f, 4.4f}, kPlank, {{0, 0.2f, 0}}).Mirrored([&] {
            // Both values of `side`, each mirrored, give four legs that lean in towards the axle.
            for (const float side : {-1.0f, 1.0f}) {
                AddStick(mesh, {3.8f, 0, 1.8f * side}, {0, kWheelHub, 1.2f * side}, 0.3f, kBlue);
            }
        });
        AddStick(mesh, {0, kWheelHub, -1.5f}, {0, kWheelHub, 1.5f}, 0.4f, kCream);
    });
    stage.Place(kFrame, spot);
    Entity& ride = stage.Root().AddChild("FerrisWheel", spot.ToPose());
    // The lamp is given in the stage's space, so the spot's matrix is applied here. The w of 1
    // lets it shift the point as well as turn it.
    stage.AddLamp({spot.ToPose().Matrix() * Vec4{0, kWheelHub, -2, 1}, kLamplight, 4 * spot.scale}, spot.position.y);
    Entity& wheel = AddMoving(ride, "Wheel", {{0, kWheelHub, 0}}, Wheel(), {.spin = {0, 0, kWheelSpeed}});
    for (int i = 0; i < kGondolas; ++i) {
        const float turns = static_cast<float>(i) / kGondolas;
        // The wheel carries its gondolas round, so each spins the opposite way at the same speed
        // to stay upright. Both spins must keep using kWheelSpeed. The phase differs by place on
        // the rim, so the gondolas don't sway as one.
        AddMoving(wheel, "Gondola", {OnWheel(turns, kWheelRadius, 0)}, Gondola(Festive(i + 1)),
                  {.spin = {0, 0, -kWheelSpeed}, .sway = {0, 0, 4}, .phase = turns});
    }
}

void AddHotAirBalloon(Stage& stage, const Spot& spot, Color stripes) {
    MeshBuilder mesh;
    AddStriped(mesh, {{0.02f, 7.6f}, {1.4f, 7.25f}, {2.35f, 6.2f}, {2.55f, 4.9f}, {1.9f, 3.4f}, {0.6f, 1.8f}}, 12,
               stripes, kCream);
    mesh.Sides(6)
        .Taper(0.5f, 0.62f, 0.7f, Palette::kWood, {{0, 0.35f, 0}})
        .Cylinder(0.64f, 0.25f, kYellow, {{0, 1.8f, 0}});
    mesh.Around(4, [&](int) { AddStick(mesh, {0.38f, 0.7f, 0.38f}, {0.38f, 1.8f, 0.38f}, 0.04f, kBark); });
    AddMoving(stage.Root(), "HotAirBalloon", spot.ToPose(), mesh,
              {.spin = {0, 4, 0}, .bob = {0.4f, 0.7f, 0}, .period = 9, .phase = stage.Chance().Value()});
}

Prop Spectator(Color feathers) {
    // The coarse form keeps the height of 1.17 and the general outline but drops the wings and the
    // whites of the eyes.
    return MakeProp(Vec2{0.45f}, [&](MeshBuilder& mesh, bool fine) {
        const Paint down = Glow(Gradient(feathers.Shaded(0.92f), feathers), 0.25f);
        if (fine) {
            mesh.Sides(8).Lathe(
                {{0.26f, -0.03f}, {0.44f, 0.28f}, {0.35f, 0.58f}, {0.39f, 0.84f}, {0.27f, 1.08f}, {0, 1.17f}}, down);
        } else {
            mesh.Sides(5).Lathe({{0.42f, 0}, {0.4f, 0.92f}, {0, 1.17f}}, down);
        }
        mesh.Sides(4).Ellipsoid({0.09f, 0.2f, 0.22f}, kRed, {{0, 1.22f, -0.03f}});
        mesh.Lathe({{0.12f, 0}, {0, 0.2f}}, Glow(kOrange, 0.4f), {{0, 0.74f, -0.34f}, kStanding});
        mesh.Mirrored([&] {
            mesh.At({.euler = {0, 24, 0}}, [&] {
                mesh.Sides(fine ? 6 : 4).Disc(0.075f, Palette::kInk, {{0, 0.88f, -0.4f}, kStanding});
                if (fine) {
                    // The white lies 0.01 behind the pupil and is wider, so it shows as a ring
                    // around it.
                    mesh.Disc(0.125f, Glow(kWhite), {{0, 0.89f, -0.39f}, kStanding});
                }
            });
            if (fine) {
                mesh.Sides(4).Ellipsoid({0.11f, 0.27f, 0.14f}, down, {{0.47f, 0.62f, -0.04f}, {0, 0, -38}});
            }
        });
    });
}

void AddGrandstand(Stage& stage, const Grandstand& stand) {
    // Six kinds are built once and shared by all stands; their meshes are copied into each crowd
    // below.
    static const std::array kFans{Spectator(kCream),
                                  Spectator(kYellow),
                                  Spectator(Color::Hex(0xFFB1CF)),
                                  Spectator(Color::Hex(0xCE8F58)),
                                  Spectator(Color::Hex(0x8FD0FF)),
                                  Spectator(Color::Hex(0xA3E8BC))};
    // The frame depends on the stand's size and colour, so it is built for each call. Its
    // footprint is left empty, and the seats are kept clear one by one instead.
    stage.Place(MakeProp({}, [&](MeshBuilder& mesh, bool) { AddStandFrame(mesh, stand); }), stand.spot);
    Entity& crowd = stage.Root().AddChild("Crowd", stand.spot.ToPose());
    RandomStream& chance = stage.Chance();

    // A few groups that bounce out of step look as lively as a hen apiece.
    constexpr int kGroups = 3;
    std::array<MeshBuilder, kGroups> fine, coarse;
    const int seats = StepsBetween({}, kRight * stand.width, kSeatWidth);
    for (int row = 0; row < stand.rows; ++row) {
        for (int seat = 0; seat < seats; ++seat) {
            // The random part stays within 0.3 to 0.7 of a seat, so neighbours are never closer
            // than 0.6 of a seat. With 8 seats on a width of 8, seat 0 and a draw of 0.5 give x =
            // -3.5.
            const float x = stand.width * ((seat + chance.Range(0.3f, 0.7f)) / seats - 0.5f);
            const Spot place{{x, kRowRise * (row + 1), kRowDepth * (row + 0.45f)}, chance.Range(-20.0f, 20.0f)};
            const Prop& fan = chance.Pick(kFans);
            // Adding the row to the seat puts neighbours to the side and behind in different
            // groups, so they don't bounce together. The coarse mesh takes the same bird and pose,
            // so nobody moves when the level of detail changes.
            fine[(seat + row) % kGroups].Append(fan.mesh, place.ToPose());
            coarse[(seat + row) % kGroups].Append(fan.coarse, place.ToPose());
            stage.KeepClear(stand.spot.ToPose().Matrix() * Vec4{place.position, 1}, kSeatWidth * stand.spot.scale);
        }
    }
    for (int group = 0; group < kGroups; ++group) {
        Entity& hens = crowd.AddChild("Spectators", {{0, 0.06f, 0}});
        hens.Add<MeshRenderer>({}).SetMesh(fine[group].Build(), {{coarse[group].Build(), kCoarseCrowdFrom}});
        // Periods of 0.5, 0.59 and 0.68 keep the groups from settling into step.
        hens.Add<Motion>({.bob = {0, 0.1f, 0}, .period = 0.5f + 0.09f * group, .phase = chance.Value()});
    }
}

}
