/*
 * Dresses the surroundings of the pond: snowy ground with a hole for the water, drifts along its
 * edge, things afloat, a fair on the far bank and pines around it. Positions are mostly derived
 * from the pond's rectangle, so the scenery follows if that is resized. Still props go through the
 * Stage, which is finished once they are all placed; moving pieces are entities of their own under
 * its root.
 */
#include "content/games/breaking_ice/Stage.h"

#include "content/effects/Effects.h"
#include "content/games/breaking_ice/Pond.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Scenery.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"

namespace MiniGame::BreakingIce {
namespace {

using namespace Scenery;

// Between the floe's top at 0 and the water at -0.75.
constexpr float kBankHeight = -0.3f;
constexpr float kFarBank = kPond.max.y, kNearBank = kPond.min.y, kSideBank = kPond.max.x;
constexpr Color kIce = Color::Hex(0xA5DFFA);

Vec3 OnBank(float x, float z) {
    return {x, kBankHeight, z};
}

Prop Drift() {
    return MakeProp({}, [](MeshBuilder& mesh, bool) {
        // Sunk by 0.5, which at bank height comes to -0.8, just under the water level, so that no
        // gap shows below the snow.
        mesh.Sides(10).Dome({1.5f, 0.75f, 1.15f}, Gradient(kIce, Colors::kSnow), {.position = {0, -0.5f, 0}});
    });
}

Prop Igloo() {
    return MakeProp({1.9f, 1.9f}, [](MeshBuilder& mesh, bool) {
        constexpr int kCourses = 4;
        constexpr float kRadius = 1.9f;
        // A point of the dome's profile as radius and height: course 0 gives (1.9, 0), course 2
        // about (1.34, 1.34), and course 4 (0, 1.9). The last radius is set to 0 outright, because
        // the cosine in floats would leave a tiny hole.
        const auto rim = [](int course) {
            const float angle = kPi / 2 * course / kCourses;
            return Vec2{course < kCourses ? std::cos(angle) : 0, std::sin(angle)} * kRadius;
        };
        for (int course = 0; course < kCourses; ++course) {
            // Each course is turned 15 degrees further than the one below, so that the stripes do
            // not line up.
            mesh.At({.euler = {0, 15 * course, 0}}, [&] {
                AddStriped(mesh, {rim(course + 1), rim(course)}, 12, kWhite, kIce);
            });
        }
        mesh.Sides(12)
            .Cylinder(0.95f, 1.2f, Colors::kSnow, {.position = {0, 0.1f, -1.7f}, .euler = kStanding})
            .Disc(0.68f, Glow(Gradient(Colors::kOrange, Colors::kLamplight)),
                  {.position = {0, 0.1f, -2.31f}, .euler = kStanding});
    });
}

/// Snow that hangs over the water all round, and fills the corners.
void AddShore(Stage& stage) {
    // Listed in order round the pond, so even indices start a side bank and odd ones the far or
    // near bank. The yaws below rely on this.
    const std::array corners{OnBank(-kSideBank, kNearBank), OnBank(-kSideBank, kFarBank), OnBank(kSideBank, kFarBank),
                             OnBank(kSideBank, kNearBank)};
    const Prop drift = Drift();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& from = corners[i];
        // The remainder closes the loop: the last side runs back to corner 0.
        const Vec3& to = corners[(i + 1) % corners.size()];
        // A drift is longest along x, so on the side banks it is turned by 90 degrees to lie along
        // the edge.
        AddRow(stage, {.props = {drift}, .from = from, .to = to, .spacing = 1.5f, .yaw = i % 2 == 0 ? 90.0f : 0});
        stage.Place(drift, {.position = from, .yaw = i % 2 == 0 ? 45.0f : -45, .scale = 1.7f});
    }
}

void AddAfloat(Stage& stage, const MeshPtr& mesh, Vec2 place, float scale) {
    RandomStream& chance = stage.Chance();
    // A random heading here and a random phase below keep the pieces from moving in step.
    const Pose pose{OnGround(place) + kUp * kWaterLevel, {0, chance.Range(0.0f, 360.0f), 0}, Vec3{scale}};
    Entity& afloat = stage.Root().AddChild("afloat", pose);
    afloat.Add<MeshRenderer>({.mesh = mesh});
    afloat.Add<Motion>({.spin = {0, 6, 0}, .sway = {4, 0, 3}, .bob = {0, 0.05f, 0}, .phase = chance.Value()});
}

void AddFlotsam(Stage& stage) {
    static const MeshPtr kSlush =
        MeshBuilder()
            .Sides(7)
            .Faceted()
            .Taper(0.7f, 0.58f, 0.45f, Gradient(Colors::kBlue, kIce), {.scale = {1.2f, 1, 0.9f}})
            .Sides(5)
            .Taper(0.45f, 0.14f, 0.6f, Gradient(kIce, kWhite), {.position = {0.2f, 0.5f, 0}})
            .Taper(0.3f, 0.1f, 0.35f, Gradient(kIce, kWhite), {.position = {-0.35f, 0.38f, 0.1f}})
            .Build();
    static const MeshPtr kLifebuoy = [] {
        MeshBuilder mesh;
        // Radius and height from the hole to the outer edge. Only the upper half is modelled, as
        // the lower would be under water.
        AddStriped(mesh, {{0.3f, 0}, {0.38f, 0.16f}, {0.5f, 0.2f}, {0.62f, 0.16f}, {0.7f, 0}}, 8, Colors::kRed, kWhite);
        return mesh.Build();
    }();
    // In the open water between the floe's near edge at z = -7.28 and the near bank at -12.6.
    for (const Vec2& place : {Vec2{-2.6f, -10.7f}, {3.7f, -8.9f}, {2.6f, -10.5f}}) {
        AddAfloat(stage, kSlush, place, stage.Chance().Range(0.55f, 0.85f));
    }
    AddAfloat(stage, kLifebuoy, {-3.4f, -9}, 0.9f);
}

void AddWinterFair(Stage& stage) {
    AddGrandstand(stage, {.spot = {OnBank(0, kFarBank + 1.6f)}, .width = 6, .rows = 2, .color = Colors::kRed});
    stage.Place(Igloo(), {OnBank(-5, kFarBank + 3.4f), -20, 0.85f});
    stage.Place(Booth(Colors::kTeal, "COCOA"), {OnBank(4.9f, kFarBank + 2.6f), 10, 0.8f});
    stage.Place(SnowHen(), {OnBank(-5.4f, kFarBank + 0.6f), -20, 0.85f});
    AddBunting(stage, {.from = OnBank(-9, kFarBank + 6), .to = OnBank(9, kFarBank + 6), .spans = 3});
}

void AddWoods(Stage& stage) {
    const Prop pine = SnowyPine();
    // Starts half a unit behind the bunting, which hangs at kFarBank + 6, so no tree stands in
    // front of it.
    const Rect behind{{-17, kFarBank + 6.5f}, {17, kFarBank + 22}};
    AddScatter(stage, {.props = {pine}, .area = behind, .count = 34, .scale = 0.9f, .height = kBankHeight});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kSideBank + 0.9f);
        AddRow(
            stage,
            {.props = {pine}, .from = OnBank(x, -11), .to = OnBank(x, kFarBank + 4), .spacing = 3.1f, .scale = 0.62f});
        stage.Place(pine, {.position = OnBank(side * 4.6f, kNearBank - 2.6f), .scale = 0.6f});
    }
}

}

void AddStage(Entity& root) {
    // The round's camera is about 29 units from the point it looks at, so fog from 45 on spares
    // the floe and veils only the distance.
    root.AddChild("sky").Add<Sky>(
        {.fogStart = 45, .fogEnd = 130, .light = {1.02f, 1.01f, 1}, .shade = {0.66f, 0.7f, 0.88f}});
    Stage stage(root);
    // The hole is needed because the snow, at -0.3, would otherwise cover the water.
    AddMeadow(stage, {.center = OnBank(0, 0), .color = Colors::kSnow, .hole = kPond, .patchRadius = 36});
    AddShore(stage);
    AddFlotsam(stage);
    AddWinterFair(stage);
    AddWoods(stage);
    stage.Finish();
    Effects::AddSnowfall(stage.Root(), {.center = {0, 6, -2}, .size = {16, 10, 30}});
}

}
