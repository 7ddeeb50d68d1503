/*
 * Dresses the round with things to look at, all placed through one Stage on the root: the silos,
 * what stands on them, the farmland and the air between. The platforms that players stand on are
 * not made here. Stage::Finish comes last, after everything has been placed.
 */
#include "content/games/hopscotch/Stage.h"

#include "content/games/hopscotch/Layout.h"
#include "content/games/hopscotch/Silo.h"
#include "content/scenery/Scenery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"

namespace MiniGame::Hopscotch {
namespace {

using namespace Scenery;

constexpr Sky::Setup kHighAir{.horizon = Color::Hex(0xA9DCFF), .fogStart = 26, .fogEnd = 215};
/// The far silo is seen through the glass, and must not compete with it.
constexpr Color kPaleWalls = Color::Hex(0xD5EBE4);
// The ground of the farm, at the depth where the silo walls end. Everything on the farmland is
// placed relative to it.
constexpr Vec3 kFarm{0, kFieldsHeight, 45};
// The poles stand outside the girders, which end at x = 2.76. The inset brings them over the
// decks: 2.1 in from the edge they are about 4.0 from the silo's middle, within its radius of 4.4.
// At the edge itself they would hang in the air.
constexpr float kPoleX = 3.3f, kPoleInset = 2.1f;

void AddSilos(Stage& stage) {
    // Static, so each mesh is built once and reused if the stage is built again.
    static const MeshPtr kStart = BuildSilo(Colors::kRed), kFinish = BuildSilo(kPaleWalls);
    stage.Root().AddChild("start silo", {.position = kStartSilo}).Add<MeshRenderer>({.mesh = kStart});
    stage.Root().AddChild("finish silo", {.position = kFinishSilo}).Add<MeshRenderer>({.mesh = kFinish});
}

void DressSilos(Stage& stage) {
    // Only the look of the line, which covers z = 19.45 to 20.25. The FinishLine component sits on
    // the finish platform instead.
    AddFinishLine(stage, {.center = {0, 0.02f, kBridgeLength + 1.25f}, .width = 4.8f, .depth = 0.8f});
    AddBannerArch(stage, {.spot = {.position = kFinishSilo + kForward * 2.6f}, .width = 5.4f, .height = 2.2f});
    AddGrandstand(stage, {.spot = {.position = kFinishSilo + kForward * 2.7f}, .width = 4, .rows = 1});
    for (const float side : {-1.0f, 1.0f}) {
        AddStringLights(stage, {.from = {side * kPoleX, 0, -kPoleInset},
                                .to = {side * kPoleX, 0, kBridgeLength + kPoleInset},
                                .height = 2.4f,
                                .sag = 1.5f});
        AddBalloons(stage, {.position = kFinishSilo + Vec3{side * 3.8f, 0, 0.6f}, .scale = 0.8f});
        stage.Place(HayBale(), {.position = kStartSilo + Vec3{side * 3.4f, 0, -1}, .yaw = side * 106});
    }
    stage.Place(Pumpkin(), {.position = kStartSilo + Vec3{2, 0, -3.1f}});
    stage.Place(Barrel(), {.position = kStartSilo + Vec3{-2, 0, -3}});
}

void AddFarmland(Stage& stage) {
    AddPatchwork(stage, {.center = kFarm, .fieldSize = 13, .fields = 18});
    // The mountains are at most about 165 from the round's camera, short of the end of the fog at
    // 215, so they fade but do not vanish.
    AddSkyline(stage, {.center = kFarm, .radius = 100, .relief = Relief::Mountains, .height = 22});
    stage.Place(Barn(), {.position = kFarm + Vec3{-19, 0, 6}, .yaw = -30, .scale = 0.7f});
    stage.Place(Tent(), {.position = kFarm + Vec3{17, 0, -4}, .scale = 0.7f});
    stage.Place(Tent(Colors::kBlue), {.position = kFarm + Vec3{21, 0, 6}, .scale = 0.7f});
    AddWindmill(stage, {.position = kFarm + Vec3{-22, 0, 42}, .yaw = -20});
    AddFerrisWheel(stage, {.position = kFarm + Vec3{25, 0, 28}, .yaw = 20});
}

void AddAir(Stage& stage) {
    // The clouds keep between -26 and -14, above the fields at -42 and well below the bridge, so
    // they do not cover the panes.
    AddClouds(stage, {.center = {0, 0, 26},
                      .innerRadius = 12,
                      .outerRadius = 42,
                      .low = -26,
                      .high = -14,
                      .count = 24,
                      .scale = 0.55f});
    AddHotAirBalloon(stage, {.position = {-10, -11, 25}, .scale = 0.75f});
    AddHotAirBalloon(stage, {.position = {11.5f, -9, 39}, .scale = 0.85f}, Colors::kPurple);
    AddHotAirBalloon(stage, {.position = {-11, -7, 52}}, Colors::kOrange);
}

}

void AddStage(Entity& root) {
    root.Add<Sky>(kHighAir);
    Stage stage(root);
    AddSilos(stage);
    DressSilos(stage);
    AddFarmland(stage);
    AddAir(stage);
    stage.Finish();
}

}
