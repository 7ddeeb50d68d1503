/*
 * Lays out the lane, the invisible bodies that bound it, and the fair around it. The ground and
 * walls are plain entities with colliders and no mesh, while what can be seen goes through a Stage
 * that is finished at the end. The placing follows from kLane, kSand, kYard and the constants for
 * the finish and the doll, so most of the scenery moves along when those change.
 */
#include "content/games/green_light_red_light/Stage.h"

#include "content/scenery/Scenery.h"
#include "content/scenery/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sky.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/TagHelper.h"
#include "minigames/green_light_red_light/Wall.h"

#include <fmt/format.h>

namespace MiniGame::GreenLightRedLight {
namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr float kEdge = kLaneWidth / 2;
/// Where the runners can go.
constexpr Rect kLane{{-kEdge, -19}, {kEdge, kFinishZ + 4}};
/// The lane begins on a lawn.
constexpr Rect kSand{{-kEdge, -10.7f}, kLane.max};
/// Where the doll and her guards stand.
constexpr Rect kYard{{-12, kFinishZ + 2}, {12, kDollPlace.z + 7}};
/// The lane's paint lies between the sand and the shadows.
constexpr float kPaintHeight = 0.012f;
// The fence stands just outside the lane at 7.7, and the stalls behind it at 10.9.
constexpr float kFenceX = kEdge + 0.2f, kStallX = kEdge + 3.4f;

void AddGround(Entity& root) {
    Entity& ground = root.AddChild("ground", {OnGround(kLane.Center())});
    ground.SetTag(TagHelper::GROUND);
    ground.SetLayer(LayerMaskHelper::GROUND);
    // The box is 2 thick and sunk by 1, so its top lies at height 0, where the runners stand.
    ground.Add<BoxCollider>({.size = {200, 2, 200}, .center = {0, -1, 0}});
}

void AddWalls(Entity& root) {
    constexpr float kThickness = 2, kHeight = 6;
    const Vec2 size = kLane.Size();
    const auto addWall = [&](Vec2 offset, Vec2 extent) {
        Entity& wall = root.AddChild("wall", {OnGround(kLane.Center() + offset)});
        // Without friction a runner who pushes into the wall slides along it and does not stick.
        wall.Add<BoxCollider>({.size = {extent.x, kHeight, extent.y}, .center = {0, kHeight / 2, 0}, .friction = 0});
        wall.Add<Wall>();
    };
    for (const float side : {-0.5f, 0.5f}) {
        // The offset puts the inner face right on the edge of the lane: 17 / 2 is 8.5, less half
        // the thickness gives 7.5. The long walls reach past both ends by the thickness, which
        // closes the corners.
        addWall({side * (size.x + kThickness), 0}, {kThickness, size.y + 2 * kThickness});
        addWall({0, side * (size.y + kThickness)}, {size.x, kThickness});
    }
}

/// Lays lettering on the ground, stretched so that it reads from a low camera.
void PaintWords(MeshBuilder& paint, std::string_view text, float z, Vec2 room, Color color) {
    // The pitch of 90 lays the text flat, so the stretch in y runs along the lane.
    paint.At({{0, kPaintHeight, z}, {90, 0, 0}, {1, 1.7f, 1}},
             [&] { AddLettering(paint, text, {}, room, Glow(color)); });
}

void AddLane(Stage& stage) {
    constexpr int kMarkEvery = 10;
    MeshBuilder& paint = stage.Shapes();
    // The sand and the yard overlap from z 48 to 50, so they lie at slightly different heights to
    // keep them from flickering. Both stay below the checks, which lie at 0.
    AddPath(stage, {.area = kSand, .height = -0.01f});
    AddPath(stage, {.area = kYard, .height = -0.012f});
    // The sand is 15 by 60.7, so 7 by 28 fields come out nearly square, about 2.14 by 2.17.
    paint.Checker(kSand.Size(), 7, 28, Color::Hex(0xF9E1B0), Palette::kSand, {OnGround(kSand.Center())})
        .Checker({kLaneWidth, 0.5f}, 14, 1, kWhite, kTeal, {kUp * kPaintHeight});
    // Each number tells how far it still is to the finish: 10 is painted at z 36 and 40 at z 6.
    // The loop ends there, as 50 would fall behind the start.
    for (int left = kMarkEvery; left < kFinishZ; left += kMarkEvery) {
        PaintWords(paint, fmt::format("{}", left), kFinishZ - left, {1.9f, 0.9f}, kCream);
        paint.Mirrored([&] {
            // The line runs from 1.6 to the edge at 7.5, and mirrored on the other side, which
            // leaves 3.2 free in the middle for the number.
            paint.Quad({kEdge - 1.6f, 0.2f}, Glow(kCream), {{kEdge / 2 + 0.8f, kPaintHeight, kFinishZ - left}});
        });
    }
    PaintWords(paint, "FINISH", kFinishZ - 2.4f, {5.4f, 1}, kRed);
    AddFinishLine(stage, {.center = {0, 0, kFinishZ}, .width = kLaneWidth, .depth = 1.8f});
    stage.AddShadow({kDollPlace}, Vec2{3.6f});
}

void AddStart(Stage& stage) {
    // The word lies at z -10, on the last strip of sand and behind the human's starting place.
    constexpr float kWordZ = kSand.min.y + 0.7f, kBedReach = 4;
    MeshBuilder& paint = stage.Shapes();
    PaintWords(paint, "START", kWordZ, {3.2f, 0.55f}, kTeal);
    paint.Mirrored([&] { paint.Polygon(StarOutline(5, 0.45f, 0.2f), Glow(kOrange), {{2.2f, kPaintHeight, kWordZ}}); });
    // Plants a row across the lawn; the two calls below put them at z -12 and -13.9. The props are
    // taken by value so that they can be moved into the row.
    const auto plant = [&](std::vector<Prop> props, float behindSand, float spacing) {
        const float z = kSand.min.y - behindSand;
        AddRow(stage, {.props = std::move(props),
                       .from = {-kBedReach, 0, z},
                       .to = {kBedReach, 0, z},
                       .spacing = spacing,
                       .scale = 0.65f});
    };
    plant({Flowers(kYellow), GrassTuft(), Flowers(kPink), GrassTuft(), Flowers()}, 1.3f, 0.8f);
    plant({GrassTuft(), Flowers(kPurple), GrassTuft(), Flowers()}, 3.2f, 0.9f);
}

void AddFences(Stage& stage) {
    AddFence(stage, {.from = {-kFenceX, 0, kLane.min.y}, .to = {kFenceX, 0, kLane.min.y}, .style = FenceStyle::Rail});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kFenceX;
        AddFence(stage, {.from = {x, 0, kLane.min.y}, .to = {x, 0, kFinishZ}});
        // Hung 0.4 outside the fence, on whichever side it is.
        AddBunting(stage, {.from = {x + side * 0.4f, 0, 0}, .to = {x + side * 0.4f, 0, kFinishZ - 4}, .spans = 6});
        AddBalloons(stage, {.position = {x, 0, kFinishZ}, .scale = 1.3f});
        // Past the finish, hay bales take over from the fence and mark the edge up to the end of
        // the lane.
        AddRow(stage, {.props = {HayBale()},
                       .from = {x, 0, kFinishZ + 1.5f},
                       .to = {x, 0, kLane.max.y},
                       .spacing = 1.7f,
                       .jitter = 0,
                       .yaw = 90});
    }
}

void AddMidway(Stage& stage) {
    // The yaw changes sign with the side, so that the stalls on both sides are turned towards the
    // lane.
    stage.Place(Booth(kRed, "CORN"), {.position = {-kStallX, 0, 9}, .yaw = -55});
    stage.Place(Booth(kTeal, "EGGS"), {.position = {kStallX, 0, 11}, .yaw = 55});
    stage.Place(Booth(kPurple, "PRIZES"), {.position = {-kStallX, 0, 22}, .yaw = -45});
    stage.Place(Booth(kOrange, "PIES"), {.position = {kStallX, 0, 24}, .yaw = 45});
    stage.Place(Tent(kBlue), {.position = {-17, 0, 47}, .scale = 1.2f});
    stage.Place(Tent(kRed), {.position = {17, 0, 48}, .scale = 1.2f});
    stage.Place(Tent(kPink), {.position = {-14, 0, -2}});
    stage.Place(Coop(), {.position = {12, 0, -1}, .yaw = 70});
    for (const float side : {-1.0f, 1.0f}) {
        AddGrandstand(stage, {.spot = {{side * (kEdge + 1.8f), 0, 36}, side * 80}, .color = side < 0 ? kRed : kBlue});
        stage.Place(HayStack(), {.position = {side * (kEdge + 2.2f), 0, 17}, .yaw = side * 40});
        stage.Place(Pumpkin(), {.position = {side * (kEdge + 1.3f), 0, 14.5f}});
        stage.Place(Sunflower(), {.position = {side * (kEdge + 1.3f), 0, 28}, .yaw = side * 30});
        // Placed from the doll and not from the lane, so the stacks stay beside her if she is
        // moved.
        stage.Place(HayStack(), {.position = kDollPlace + Vec3{side * 6.5f, 0, 1}, .scale = 1.4f});
    }
}

void AddBackdrop(Stage& stage) {
    // Measured from the doll's place, so that the backdrop stays behind her however long the lane
    // is.
    AddFerrisWheel(stage, {.position = {-21, 0, kDollPlace.z + 18}, .yaw = -15});
    AddWindmill(stage, {.position = {20, 0, kDollPlace.z + 14}, .yaw = 15, .scale = 1.15f});
    AddHotAirBalloon(stage, {.position = {15, 19, kDollPlace.z + 40}}, kPurple);
    AddCountryside(stage, {.field = {kLane.min, {kEdge, kYard.max.y}}, .density = 0.3f});
}

}

void AddStage(Entity& root) {
    root.AddChild("sky").Add<Sky>({.fogStart = 55, .fogEnd = 230});
    AddGround(root);
    AddWalls(root);

    // Everything up to Finish adds to this one stage, so new scenery belongs between the two.
    Stage stage(root, {.coarseFrom = 22});
    AddLane(stage);
    AddStart(stage);
    AddFences(stage);
    AddMidway(stage);
    AddBackdrop(stage);
    stage.Finish();
}

}
