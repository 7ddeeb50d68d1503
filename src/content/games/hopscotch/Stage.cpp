#include "content/games/hopscotch/Stage.h"

#include "content/games/hopscotch/Layout.h"
#include "content/games/hopscotch/Silo.h"
#include "content/scenery/Scenery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"


namespace MiniGame::Hopscotch {
namespace {

using namespace Scenery;

constexpr Sky::Setup kHighAir{.horizon = Color::Hex(0xA9DCFF), .fogStart = 26, .fogEnd = 190};
constexpr Vec3 kFarm{0, kFieldsHeight, 45};
constexpr float kPoleX = 3.3f, kPoleInset = 2.1f;

void AddSilos(Stage& stage) {
    static const MeshPtr kStart = BuildSilo(Colors::kRed), kFinish = BuildSilo(Color::Hex(0x6F7FE0));
    stage.Root().AddChild("start silo", {.position = kStartSilo}).Add<MeshRenderer>({.mesh = kStart});
    stage.Root().AddChild("finish silo", {.position = kFinishSilo}).Add<MeshRenderer>({.mesh = kFinish});
}

void DressSilos(Stage& stage) {
    AddFinishLine(stage, {.center = {0, 0.02f, kBridgeLength + 1.25f}, .width = 4.8f, .depth = 0.8f});
    AddBannerArch(stage, {.spot = {.position = kFinishSilo + kForward * 2.6f}, .width = 5.4f, .height = 2.2f});
    stage.Place(HayStack(), {.position = kFinishSilo + kForward * 3.3f, .scale = 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
        AddBunting(stage, {.from = {side * kPoleX, 0, -kPoleInset},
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
    stage.Place(Barn(), {.position = kFarm + Vec3{-17, 0, -6}, .yaw = -30});
    stage.Place(Tent(), {.position = kFarm + Vec3{16, 0, -12}});
    stage.Place(Tent(Colors::kBlue), {.position = kFarm + Vec3{20, 0, 0}});
    AddWindmill(stage, {.position = kFarm + Vec3{-23, 0, 24}, .yaw = -20});
    AddFerrisWheel(stage, {.position = kFarm + Vec3{25, 0, 30}, .yaw = 20});
}

void AddAir(Stage& stage) {
    AddClouds(stage, {.center = {0, 0, 26},
                      .innerRadius = 12,
                      .outerRadius = 42,
                      .low = -26,
                      .high = -14,
                      .count = 18,
                      .scale = 0.45f});
    AddHotAirBalloon(stage, {.position = {-10, -11, 25}, .scale = 0.75f});
    AddHotAirBalloon(stage, {.position = {12, -9, 38}, .scale = 0.85f}, Colors::kPurple);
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
