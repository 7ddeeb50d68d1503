#include "content/games/tug_of_war/Stage.h"

#include "content/games/tug_of_war/MudPit.h"
#include "content/games/tug_of_war/Wagon.h"
#include "content/scenery/Scenery.h"

namespace MiniGame::TugOfWar {
namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr float kWagonsReach = kEdge + kDeckLength;
constexpr Rect kField{{-3.2f, -kWagonsReach - 1}, {3.2f, kWagonsReach + 1}};
/// The camera looks across the wagons to the left, so the crowd and the fair stand there.
constexpr float kRingside = -8;

void AddGuardStands(Stage& stage) {
    const Prop bale = HayBale();
    for (const Pose& post : kGuardPosts) {
        for (const float level : {0.0f, 1.0f}) {
            stage.Place(bale, {.position = Flat(post.position) + kUp * (kHayBaleSize.y * level),
                               .yaw = post.euler.y + 14 * level});
        }
    }
}

void AddRingside(Stage& stage) {
    AddGrandstand(stage, {.spot = {{kRingside - 1, 0, 0.5f}, -90}, .width = 7, .color = kMySide.color});
    AddGrandstand(stage, {.spot = {{kRingside, 0, 10}, -68}, .width = 8, .color = kEnemySide.color});
    AddBunting(stage, {.from = {kRingside, 0, -9}, .to = {kRingside + 0.4f, 0, 5.2f}, .height = 4.4f, .spans = 2});
    AddBunting(stage, {.from = {-7, 0, kWagonsReach + 1}, .to = {5, 0, kWagonsReach + 2}, .height = 3.6f});
    for (const Side& side : {kMySide, kEnemySide}) {
        AddFlag(stage, {.position = {-3, 0, side.sign * 12.5f}}, side.color);
        AddBalloons(stage, {.position = {-5, 0, side.sign * 13}});
        stage.Place(Barrel(), {.position = {3.7f, 0, side.sign * 5.6f}});
        stage.Place(Pumpkin(), {.position = {3.2f, 0, side.sign * 6.8f}});
        stage.Place(HayStack(), {.position = {-4.6f, 0, side.sign * 8 - 0.5f}, .yaw = -60});
    }
    AddRow(stage, {.props = {Flowers(), Flowers(kYellow), Flowers(kPink)},
                   .from = {3.3f, 0, -kWagonsReach},
                   .to = {3.3f, 0, -8},
                   .spacing = 1.3f,
                   .scale = 1.3f});
    stage.Place(Signpost("MUD"), {.position = {-4.9f, 0, -2.6f}, .yaw = -30});
}

void AddFair(Stage& stage) {
    stage.Place(Tent(kYellow), {.position = {-12, 0, 21}});
    stage.Place(Tent(kBlue), {.position = {-21, 0, 17}});
    stage.Place(Booth(kTeal, "PIES"), {.position = {-4, 0, 23}, .yaw = -15});
    stage.Place(Barn(), {.position = {-7, 0, 35}, .yaw = -20});
    stage.Place(Coop(), {.position = {5, 0, 20}, .yaw = 10});
    AddFerrisWheel(stage, {.position = {-27, 0, 38}, .yaw = -30, .scale = 0.8f});
}

}

void AddStage(Entity& root) {
    Stage stage(root, {.seed = 3});
    AddMudPit(stage);
    AddWagon(stage, kMySide);
    AddWagon(stage, kEnemySide);
    stage.KeepClear(Grown(kPitArea, 1.2f));
    AddGuardStands(stage);
    AddRingside(stage);
    AddFair(stage);
    AddCountryside(stage, {.field = kField, .hole = kPitArea, .density = 0.8f});
    stage.Finish();
}

}
