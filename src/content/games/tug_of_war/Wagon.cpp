/*
 * Models a wagon as one mesh, from deck, bales, chassis and tailboard, and places it with its
 * colliders on either side of the pit. The parts are stacked by shared heights: the chassis up to
 * the bed, bales from there to the planks, and the planks' top at kDeckHeight, where the members
 * stand. Both sides use the same model, and the human's is turned by half a circle. Collision is
 * two plain boxes, so changes to the drawn parts do not alter how the wagon plays.
 */
#include "content/games/tug_of_war/Wagon.h"

#include "content/scenery/Scenery.h"
#include "content/scenery/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/TagHelper.h"

// A wagon is modelled with the edge of its deck over the origin, and its length along +z.
namespace MiniGame::TugOfWar {
namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr float kHalfWidth = kDeckWidth / 2;
constexpr float kBedHeight = 1, kPlankThickness = 0.16f;
constexpr float kWheelRadius = 0.88f;
constexpr float kWarningDepth = 0.42f;

void AddDeck(MeshBuilder& mesh, Color color) {
    constexpr int kPlanks = 20;
    constexpr float kPitch = kDeckLength / kPlanks;
    constexpr std::array kTones{Color::Hex(0xF2C588), Color::Hex(0xE9B676), Color::Hex(0xF6CF98)};
    for (int i = 0; i < kPlanks; ++i) {
        // Planks are 0.65 apart and 0.035 shorter than that, which leaves a gap. The tone index
        // runs 0, 1, 1, 2, 2, 1, 1 and repeats, which looks less regular than taking turns.
        mesh.Box({kDeckWidth, kPlankThickness, kPitch - 0.035f}, kTones[i * i % 7 % kTones.size()],
                 {.position = {0, kDeckHeight - kPlankThickness / 2, kPitch * (i + 0.5f)}});
    }
    mesh.Mirrored([&] {
        mesh.RoundedBox({0.24f, 0.3f, kDeckLength}, 0.06f, color,
                        {.position = {kHalfWidth, kDeckHeight - 0.04f, kDeckLength / 2}});
    });
    // Just above the planks, so that the paint does not flicker against them.
    constexpr float kPaintHeight = kDeckHeight + 0.012f;
    mesh.Checker({kDeckWidth, kWarningDepth}, 9, 1, kYellow, Palette::kInk,
                 {.position = {0, kPaintHeight, kWarningDepth / 2}})
        .Checker({kDeckWidth, 0.5f}, 12, 2, kCream, color, {.position = {0, kPaintHeight, kFinishDistance - kEdge}});
}

/// The bales that the deck lies on.
void AddLoad(MeshBuilder& mesh) {
    constexpr int kBales = 8;
    // 2 - 0.16 - 1 = 0.84, so the bales exactly fill the space between bed and planks.
    constexpr float kPitch = kDeckLength / kBales, kHeight = kDeckHeight - kPlankThickness - kBedHeight;
    for (int i = 0; i < kBales; ++i) {
        const Pose pose{.position = {0, kBedHeight + kHeight / 2, kPitch * (i + 0.5f)}};
        mesh.RoundedBox({kDeckWidth + 0.3f, kHeight, kPitch}, 0.16f, Glow(Gradient(kHay.Shaded(0.88f), kHay), 0.4f),
                        pose)
            .Box({kDeckWidth + 0.33f, kHeight * 0.8f, 0.06f}, kBark, pose);
    }
}

// Modelled lying flat around the y axis. The rim's profile ends on its first point to close the
// ring, and the spokes reach 0.78, inside the rim that begins at 0.68.
void AddWheel(MeshBuilder& mesh, Color color) {
    mesh.Sides(14)
        .Lathe({{kWheelRadius - 0.2f, -0.11f},
                {kWheelRadius, -0.11f},
                {kWheelRadius, 0.11f},
                {kWheelRadius - 0.2f, 0.11f},
                {kWheelRadius - 0.2f, -0.11f}},
               color)
        .Sides(8)
        .Cylinder(0.2f, 0.36f, kYellow)
        .Around(8, [&](int) { AddStick(mesh, {}, kRight * (kWheelRadius - 0.1f), 0.07f, kCream); });
}

void AddChassis(MeshBuilder& mesh, Color color) {
    mesh.RoundedBox({kDeckWidth + 0.4f, 0.5f, kDeckLength}, 0.08f, color.Shaded(0.9f),
                    {.position = {0, kBedHeight - 0.1f, kDeckLength / 2}});
    // Evenly spaced at 2.3, 6.9 and 11.5. The roll of 90 degrees stands the wheels up, and a
    // middle at kWheelRadius lets them touch the ground.
    for (const float z : {2.3f, kDeckLength / 2 + 0.4f, kDeckLength - 1.5f}) {
        mesh.Mirrored([&] {
            mesh.At({{kHalfWidth + 0.36f, kWheelRadius, z}, {0, 0, 90}}, [&] { AddWheel(mesh, color); });
        });
    }
}

// Closes the end that faces the pit, with the stars on its outer side, at -z.
void AddTailboard(MeshBuilder& mesh, Color color) {
    constexpr Vec3 kMiddle{0, kDeckHeight - 0.65f, -0.04f};
    mesh.RoundedBox({2.7f, 0.85f, 0.12f}, 0.05f, color, {.position = kMiddle});
    for (const float x : {-0.85f, 0.0f, 0.85f}) {
        mesh.Extrude(StarOutline(5, 0.3f, 0.14f), 0.04f, Glow(kCream, 0.5f),
                     {.position = kMiddle + Vec3{x, 0, -0.07f}});
    }
}

MeshPtr WagonMesh(const Side& side) {
    MeshBuilder mesh;
    AddDeck(mesh, side.color);
    AddLoad(mesh);
    AddChassis(mesh, side.color);
    AddTailboard(mesh, side.color);
    return mesh.Build();
}

}

void AddWagon(Stage& stage, const Side& side) {
    // Both meshes are built on the first call, whichever side it is for, and kept for later ones.
    static const MeshPtr kMine = WagonMesh(kMySide);
    static const MeshPtr kTheirs = WagonMesh(kEnemySide);
    // The deck extends along +z, so half a turn sends the human's from -2.3 to -15.3, while the
    // other runs from 2.3 to 15.3.
    const Spot spot{.position = {0, 0, side.sign * kEdge}, .yaw = side.isMine ? 180.0f : 0};
    Entity& wagon = stage.Root().AddChild("wagon", spot.ToPose());
    wagon.Add<MeshRenderer>({.mesh = side.isMine ? kMine : kTheirs});
    wagon.SetTag(TagHelper::WALKABLE);
    // Spans heights 1 to 2, with its top level with the planks.
    wagon.Add<BoxCollider>({.size = {kDeckWidth, 1, kDeckLength}, .center = {0, kDeckHeight - 0.5f, kDeckLength / 2}});

    Entity& tail = wagon.AddChild("tail", {.position = {0, 0, 0.6f}});
    tail.SetTag(TagHelper::NON_WALKABLE);
    // Fills the space below the deck's box: centred on the ground and 2 high, it reaches up to 1.
    // Its face is 0.1 behind the deck's edge, and without friction a body pressed against it
    // slides down.
    tail.Add<BoxCollider>({.size = {kDeckWidth, 2 * (kDeckHeight - 1), 1}, .friction = 0});

    // Placed in the stage's space, not the wagon's, hence the sign in place of the turn.
    stage.AddShadow({.position = {0, 0, side.sign * (kEdge + kDeckLength / 2 + 0.8f)}},
                    {kDeckWidth, kDeckLength / 2 + 0.5f}, 0.5f);
}

}
