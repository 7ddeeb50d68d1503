/*
 * Models the three beasts out of simple solids and gives the measures by which BuildBeastModel
 * joins them. Each part is built about its own joint, so a limb hangs down from 0 and a head rises
 * from it. The measures depend on one another: body height, hip and leg together bring the soles
 * to the ground, and the radii, which size the ragdoll and the shadow, must suit the meshes. Each
 * shape is built on first use and then shared.
 */
#include "content/games/shooting_and_knife/BeastShapes.h"

#include "content/scenery/Colors.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using namespace Scenery::Colors;
using Palette::kInk;

constexpr Color kFur = Color::Hex(0xFF7A21), kSock = Color::Hex(0x54303A);
constexpr Color kTurnipTop = Color::Hex(0xC04FD8), kRoot = Color::Hex(0xE6CFA6);
constexpr Color kEnamel = Color::Hex(0x19C2C9);
constexpr float kDetail = 1.25f;

/// A pair of glowing eyes under scowling brows; `right` is the pose of the right one.
void AddGlare(MeshBuilder& mesh, const Pose& right, float size) {
    // In here 1 is the radius of the eye. The dark ellipsoid behind is wider but flatter than the
    // glowing one, which leaves a rim. The pupil sits towards the nose, and the brow's roll of 24
    // degrees lowers its inner end.
    mesh.Mirrored([&] {
        mesh.At({right.position, right.euler, Vec3{size}}, [&] {
            mesh.Ellipsoid({1.16f, 1.16f, 0.4f}, kInk)
                .Ellipsoid({1, 1, 0.55f}, Glow(Color::Hex(0xFFF27A)))
                .Ellipsoid({0.42f, 0.6f, 0.3f}, kInk, {.position = {-0.15f, -0.1f, 0.38f}})
                .Box({2.6f, 0.6f, 0.7f}, kInk, {.position = {0, 0.85f, 0.3f}, .euler = {0, 0, 24}});
        });
    });
}

/// A dark mouth with a row of teeth.
void AddGrin(MeshBuilder& mesh, const Pose& pose, float width) {
    mesh.At({pose.position, pose.euler, Vec3{width}}, [&] {
        mesh.Ellipsoid({1, 0.45f, 0.25f}, kInk);
        // Turned over by 180 degrees, the cones point down.
        for (const float x : {-0.5f, 0.0f, 0.5f}) {
            mesh.Cone(0.22f, 0.42f, Glow(kWhite, 0.7f), {.position = {x, 0.14f, 0.2f}, .euler = {180, 0, 0}});
        }
    });
}

MeshPtr FoxHead() {
    MeshBuilder mesh(kDetail);
    // The centre is raised 0.27 above the neck, so the head nods about the neck. The snout's 93
    // degrees point it forwards and 3 degrees down; the head's tilt of -14 then leaves it 11
    // degrees up.
    mesh.At({.position = {0, 0.27f, 0.06f}, .euler = {-14, 0, 0}}, [&] {
        mesh.Ellipsoid({0.47f, 0.37f, 0.39f}, kFur)
            .Taper(0.21f, 0.07f, 0.42f, kCream, {.position = {0, -0.12f, 0.47f}, .euler = {93, 0, 0}})
            .Sphere(0.085f, kInk, {.position = {0, -0.11f, 0.7f}})
            .Mirrored([&] {
                mesh.Cone(0.2f, 0.52f, Gradient(kFur, kSock),
                          {.position = {0.29f, 0.48f, -0.04f}, .euler = {0, 0, -20}})
                    .Cone(0.12f, 0.32f, kCream, {.position = {0.27f, 0.42f, 0.06f}, .euler = {-6, 0, -20}})
                    .Cone(0.2f, 0.48f, kCream, {.position = {0.42f, -0.14f, 0.12f}, .euler = {0, 0, -104}});
            });
        AddGlare(mesh, {.position = {0.19f, 0.09f, 0.33f}, .euler = {-14, 24, 0}}, 0.105f);
    });
    return mesh.Build();
}

MeshPtr GolemBody() {
    MeshBuilder mesh(kDetail);
    // Points are radius and height, and a radius of 0 at both ends closes the shape. The white is
    // replaced according to height, with an even mix at 0.185. The face is added afterwards, so it
    // keeps its own colours.
    mesh.Lathe({{0, -0.78f},
                {0.16f, -0.6f},
                {0.5f, -0.42f},
                {0.72f, -0.12f},
                {0.76f, 0.14f},
                {0.68f, 0.4f},
                {0.44f, 0.62f},
                {0, 0.72f}},
               kWhite)
        .Recolor([](Vec3 at, Color) { return Lerp(kCream, kTurnipTop, InverseLerp(-0.05f, 0.42f, at.y)); });
    AddGlare(mesh, {.position = {0.27f, 0.32f, 0.65f}, .euler = {-22, 22, 0}}, 0.15f);
    AddGrin(mesh, {.position = {0, -0.02f, 0.72f}, .euler = {-5, 0, 0}}, 0.3f);
    return mesh.Build();
}

MeshPtr GolemLeaves() {
    MeshBuilder mesh;
    mesh.Around(5, [&](int) {
        // A leaf's centre is 0.36 up and its half height 0.42, so its root dips 0.06 below the
        // joint and no gap shows.
        mesh.At({.euler = {32, 0, 0}}, [&] {
            mesh.Ellipsoid({0.19f, 0.42f, 0.07f}, Gradient(kLeaf, Color::Hex(0x9BE85A)), {.position = kUp * 0.36f});
        });
    });
    return mesh.Build();
}

MeshPtr KettleBody() {
    MeshBuilder mesh(kDetail);
    // Two points at one height make the flat base and the flat top. The top's radius of 0.33
    // disappears under the lid's 0.37.
    mesh.Lathe(
            {{0, -0.44f}, {0.56f, -0.44f}, {0.64f, -0.25f}, {0.62f, 0.05f}, {0.5f, 0.33f}, {0.33f, 0.47f}, {0, 0.47f}},
            Gradient(kEnamel.Shaded(0.85f), Lerp(kEnamel, kWhite, 0.2f)))
        .Torus(0.58f, 0.07f, kCream, {.position = kUp * -0.41f})
        .Tube({{0, -0.18f, 0.5f}, {0, -0.18f, 0.76f}, {0, -0.08f, 0.9f}, {0, 0.03f, 1.02f}}, 0.17f, 0.09f, kCream)
        .Sphere(0.11f, Glow(kRed, 0.6f), {.position = {0, 0.04f, 1.03f}});
    AddGlare(mesh, {.position = {0.25f, 0.19f, 0.51f}, .euler = {-24, 26, 0}}, 0.135f);
    return mesh.Build();
}

// `length` runs from the joint to the middle of `end`. The shaft is one radius longer, so that it
// sinks into the body at one end and into the hand or foot at the other.
MeshPtr Limb(float length, float radius, Color color, Vec3 end, Color endColor, float endForward = 0) {
    return MeshBuilder()
        .Capsule(radius, length + radius, color, {.position = kUp * (-length / 2)})
        .Ellipsoid(end, endColor, {.position = {0, -length, endForward}})
        .Build();
}

}

// The soles just touch the ground: a body height of 0.68, less 0.29 to the hip, 0.3 of leg and
// 0.09 of foot, leaves 0. The tail's two pieces must share their tilt and the point {0.26, 0.68},
// or they would come apart.
const BeastShape& FoxShape() {
    static const BeastShape shape{
        .body = MeshBuilder(kDetail)
                    .Ellipsoid({0.35f, 0.42f, 0.33f}, kFur)
                    .Ellipsoid({0.25f, 0.31f, 0.2f}, kCream, {.position = {0, -0.02f, 0.17f}})
                    .Torus(0.24f, 0.08f, kPurple, {.position = kUp * 0.31f})
                    .Build(),
        .head = FoxHead(),
        .arm = Limb(0.36f, 0.09f, kFur, Vec3{0.13f}, kSock),
        .leg = Limb(0.3f, 0.1f, kFur, {0.13f, 0.09f, 0.2f}, kSock, 0.06f),
        .tail = MeshBuilder(kDetail)
                    .Lathe({{0, 0}, {0.17f, 0.2f}, {0.28f, 0.5f}, {0.26f, 0.68f}}, kFur, {.euler = {-62, 0, 0}})
                    .Lathe({{0.26f, 0.68f}, {0.17f, 0.9f}, {0, 1.1f}}, kCream, {.euler = {-62, 0, 0}})
                    .Build(),
        .bodyHeight = 0.68f,
        .neck = {0, 0.34f, 0},
        .shoulder = {0.33f, 0.18f, 0.04f},
        .hip = {0.18f, -0.29f, 0},
        .rump = {0, -0.2f, -0.24f},
        .bodyRadius = 0.38f,
        .headRadius = 0.38f};
    return shape;
}

// The same sum for the soles gives 1 - 0.44 - 0.42 - 0.14 = 0. The long arms, hanging straight,
// end 0.24 above the ground.
const BeastShape& GolemShape() {
    static const BeastShape shape{
        .body = GolemBody(),
        .head = GolemLeaves(),
        .arm = Limb(0.6f, 0.14f, kRoot, {0.28f, 0.28f, 0.3f}, kBark),
        .leg = Limb(0.42f, 0.16f, kRoot, {0.24f, 0.14f, 0.32f}, kBark, 0.08f),
        .tail = MeshBuilder().Tube({{}, {0, -0.05f, -0.25f}, {0.1f, 0.12f, -0.42f}}, 0.09f, 0.02f, kRoot).Build(),
        .bodyHeight = 1,
        .neck = {0, 0.64f, 0},
        .shoulder = {0.72f, 0.12f, 0.04f},
        .hip = {0.34f, -0.44f, 0},
        .rump = {0, -0.35f, -0.48f},
        .bodyRadius = 0.7f,
        .headRadius = 0.22f};
    return shape;
}

// The handle is a ring stood on edge by the roll of 90 degrees. Its centre lies near the body's
// wall, so about half of it is buried and the rest sticks out behind.
const BeastShape& KettleShape() {
    static const BeastShape shape{.body = KettleBody(),
                                  .head = MeshBuilder(kDetail)
                                              .Dome({0.37f, 0.17f, 0.37f}, kCream)
                                              .Sphere(0.11f, kRed, {.position = kUp * 0.23f})
                                              .Build(),
                                  .arm = Limb(0.36f, 0.05f, kIron, {0.15f, 0.17f, 0.15f}, kRed),
                                  .leg = Limb(0.4f, 0.06f, kIron, {0.16f, 0.11f, 0.25f}, kRed, 0.08f),
                                  .tail = MeshBuilder().Torus(0.34f, 0.075f, kBark, {.euler = {0, 0, 90}}).Build(),
                                  .bodyHeight = 0.9f,
                                  .neck = {0, 0.46f, 0},
                                  .shoulder = {0.61f, 0.02f, 0.04f},
                                  .hip = {0.26f, -0.4f, 0},
                                  .rump = {0, 0.14f, -0.6f},
                                  .bodyRadius = 0.56f,
                                  .headRadius = 0.2f};
    return shape;
}

}
