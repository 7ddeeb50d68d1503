/*
 * Puts together the arena's scenery: the pit and both wagons first, then the props around them,
 * the fair behind and the countryside to fill the rest. The helpers write to one Stage, which
 * AddStage creates and finishes. Positions are set by hand in world units, with the human's wagon
 * towards -z and the camera at -x.
 */
#include "content/games/tug_of_war/Stage.h"

#include "content/games/tug_of_war/MudPit.h"
#include "content/games/tug_of_war/Wagon.h"
#include "content/scenery/Scenery.h"

namespace MiniGame::TugOfWar {
namespace {

using namespace Scenery;
using namespace Scenery::Colors;

// 2.3 + 13 = 15.3, the far end of either wagon.
constexpr float kWagonsReach = kEdge + kDeckLength;
constexpr Rect kField{{-3.2f, -kWagonsReach - 1}, {3.2f, kWagonsReach + 1}};
/// The camera looks down the wagons from their -x side, so the crowd and the fair stand at +x.
constexpr float kRingside = 10.5f;
/// Nothing grows between the camera and the crowd.
constexpr Rect kArena{{-6, -kWagonsReach}, {kRingside + 2, kWagonsReach}};

// Stacks two bales under each guard and turns the upper one by 14 degrees. The height of a post is
// dropped here, so kGuardPosts has to be kept in step with the height of two bales.
void AddGuardStands(Stage& stage) {
    const Prop bale = HayBale();
    for (const Pose& post : kGuardPosts) {
        for (const float level : {0.0f, 1.0f}) {
            stage.Place(bale, {.position = Flat(post.position) + kUp * (kHayBaleSize.y * level),
                               .yaw = post.euler.y + 14 * level});
        }
    }
}

// The flags mark whose end is whose: blue beside the near wagon, red beside the far one. The
// second bunting crosses behind the far wagon, at z = 17.3.
void AddRingside(Stage& stage) {
    AddGrandstand(stage, {.spot = {{kRingside + 1, 0, 3}, 80}, .width = 8, .color = kMySide.color});
    AddGrandstand(stage, {.spot = {{kRingside - 1, 0, 12.5f}, 60}, .width = 8, .color = kEnemySide.color});
    AddBunting(stage, {.from = {kRingside, 0, -11}, .to = {kRingside, 0, -2}, .height = 3.6f});
    AddBunting(stage, {.from = {7, 0, kWagonsReach + 2}, .to = {-5, 0, kWagonsReach + 2}, .height = 3.6f});
    AddFlag(stage, {.position = {3.2f, 0, -10.5f}, .yaw = 180}, kMySide.color);
    AddBalloons(stage, {.position = {4.1f, 0, -6.8f}});
    AddFlag(stage, {.position = {3, 0, 13}}, kEnemySide.color);
    AddBalloons(stage, {.position = {5, 0, 14}});
    stage.Place(HayStack(), {.position = {5.8f, 0, -4.5f}, .yaw = 60});
    stage.Place(Signpost("MUD"), {.position = {-3.2f, 0, 6.5f}, .yaw = 40});
}

// These stand on the camera's side, along the human's wagon, at an x beyond its wheels.
void AddForeground(Stage& stage) {
    stage.Place(Barrel(), {.position = {-3.2f, 0, -6.2f}});
    stage.Place(Pumpkin(), {.position = {-4, 0, -4.4f}});
    AddRow(stage, {.props = {Flowers(), Flowers(kYellow), Flowers(kPink)},
                   .from = {-3.1f, 0, -kWagonsReach},
                   .to = {-3.1f, 0, -8},
                   .spacing = 1.3f});
}

// Each of these stands outside kArena, either past x = 12.5 or past z = 15.3.
void AddFair(Stage& stage) {
    stage.Place(Tent(kYellow), {.position = {15, 0, 22}});
    stage.Place(Tent(kBlue), {.position = {22, 0, 10}});
    stage.Place(Booth(kTeal, "PIES"), {.position = {6, 0, 22}, .yaw = 25});
    stage.Place(Barn(), {.position = {16, 0, 36}, .yaw = 20});
    AddFerrisWheel(stage, {.position = {33, 0, 27}, .yaw = 45, .scale = 0.8f});
}

}

// The fixed seed gives the same layout on every run. The arena is marked clear before the
// countryside is added, and Finish comes last, once the shapes are in.
void AddStage(Entity& root) {
    Stage stage(root, {.seed = 3});
    AddMudPit(stage);
    AddWagon(stage, kMySide);
    AddWagon(stage, kEnemySide);
    stage.KeepClear(kArena);
    AddGuardStands(stage);
    AddRingside(stage);
    AddForeground(stage);
    AddFair(stage);
    AddCountryside(stage, {.field = kField, .density = 0.8f});
    stage.Finish();
}

}
