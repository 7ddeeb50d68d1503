#include "content/games/balance/Stage.h"

#include "content/characters/ChickenShape.h"
#include "content/effects/Effects.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "foundation/sound/SoundManager.h"

namespace MiniGame::Balance {
namespace {

using namespace Scenery;

constexpr float kCanyonReach = 60, kCanyonDepth = 7.7f;
constexpr Rect kCanyon{{-kCanyonReach, 0}, {kCanyonReach, kCanyonWidth}};
constexpr Rect kLanding{{-3.2f, kCanyonWidth}, {3.2f, kCanyonWidth + 7}};
constexpr float kBeamWidth = 0.56f, kBeamHeight = 0.36f;
constexpr int kBeamStripes = 16;
constexpr Color kRiver = Color::Hex(0x38B9EE);
/// From the rim down.
constexpr std::array kStrata{Color::Hex(0xF3B57A), Color::Hex(0xE28553), Color::Hex(0xF6CF9A), Color::Hex(0xD9714B),
                             Color::Hex(0xE99C66), Color::Hex(0xB9604F), Color::Hex(0xC98068)};

/// Layers of rock that step out towards the river. `outwards` is the way that the wall faces along z.
void AddWall(Stage& stage, float rim, float outwards) {
    constexpr float kLayerHeight = kCanyonDepth / kStrata.size();
    RandomStream& chance = stage.Chance();
    MeshBuilder& mesh = stage.Shapes();
    for (std::size_t layer = 0; layer < kStrata.size(); ++layer) {
        const auto depth = static_cast<float>(layer);
        for (float x = -kCanyonReach; x < kCanyonReach;) {
            const float width = chance.Range(2.2f, 4.0f) + std::abs(x) / 6;
            const float jut = depth * 0.3f + chance.Range(0.1f, 0.6f);
            const Color rock = kStrata[layer].Shaded(chance.Range(0.95f, 1.05f));
            mesh.RoundedBox(
                {width + 0.5f, kLayerHeight + 0.3f, 4}, 0.25f, Gradient(rock.Shaded(0.9f), rock),
                {.position = {x + width / 2, -(depth + 0.5f) * kLayerHeight - 0.35f, rim + outwards * (jut - 2)},
                 .euler = {0, chance.Range(-5.0f, 5.0f), 0}});
            if (layer == 0) {
                mesh.RoundedBox({width + 0.6f, 0.4f, 2}, 0.18f, Palette::kGrass.Shaded(0.94f),
                                {.position = {x + width / 2, -0.24f, rim + outwards * (jut - 0.85f)}});
            } else if (chance.Chance(0.22f)) {
                stage.Place(
                    Bush(Foliage::Lime),
                    {.position = {x, -depth * kLayerHeight - 0.3f, rim + outwards * (jut - 0.3f)}, .scale = 0.55f});
            }
            x += width;
        }
    }
}

/// Splashes once for whoever falls in.
class River final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override {
        if (other.GetEntity().Name() == Chicken::Bone::kBody) {
            Effects::AddSplash(GetEntity(), kRiver,
                               Effects::OnceAt(Flat(GetEntity().WorldToLocal(other.GetEntity().Position())), 1.6f));
            SoundManager::PlayAudio(SoundType::SFX_Ice_Water_Splash);
        }
    }
};

void AddRiver(Stage& stage) {
    const Vec3 bed{0, -kCanyonDepth, kCanyonWidth / 2};
    stage.Shapes().Quad(kCanyon.Size(), Glow(kRiver, 0.6f), {.position = bed});
    Entity& river = stage.Root().AddChild("river", {.position = bed});
    river.Add<BoxCollider>({.size = {kCanyonReach, 4, kCanyonWidth}, .center = {0, -2, 0}, .trigger = true});
    river.Add<River>();

    const Rect water{{-12, 4}, {12, kCanyonWidth - 4}};
    AddScatter(stage, {.props = {Rock(kStrata[2])}, .area = water, .count = 12, .scale = 0.7f, .height = bed.y - 0.1f});

    MeshBuilder foam;
    for (int i = 0; i < 110; ++i) {
        const Vec3 place{stage.Chance().Range(-14.0f, 14.0f), 0.05f, stage.Chance().Range(-7.0f, 7.0f)};
        foam.Disc(0.28f, Glow(Color::Hex(0xC9F1FF)),
                  {.position = place, .scale = {stage.Chance().Range(1.0f, 3.0f), 1, 0.24f}});
    }
    Entity& ripples = stage.Root().AddChild("ripples", {.position = bed});
    ripples.Add<MeshRenderer>({.mesh = foam.Build()});
    ripples.Add<Motion>({.bob = {1.6f, 0, 0.2f}, .period = 6});
}

void AddBeam(Entity& root, Stage& stage) {
    constexpr float kStripe = kCanyonWidth / kBeamStripes;
    MeshBuilder& mesh = stage.Shapes();
    for (int i = 0; i < kBeamStripes; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * kStripe;
        mesh.RoundedBox({kBeamWidth, kBeamHeight, kStripe + 0.06f}, 0.06f,
                        i % 2 == 0 ? Colors::kCream : Colors::kYellow, {.position = {0, -kBeamHeight / 2, z}});
    }
    for (const float rim : {-1.3f, kCanyonWidth + 1.3f}) {
        for (int plank = -2; plank <= 2; ++plank) {
            mesh.RoundedBox({4.4f, 0.3f, 0.68f}, 0.06f, Colors::kPlank.Shaded(plank % 2 == 0 ? 1 : 0.93f),
                            {.position = {0, -0.13f, rim + static_cast<float>(plank) * 0.72f}});
        }
    }
    // Untagged: on "Ground" the walker would break into a run.
    root.AddChild("beam").Add<BoxCollider>({.size = {kBeamWidth / 2, kBeamHeight, kCanyonWidth + 12},
                                            .center = {0, -kBeamHeight / 2, kCanyonWidth / 2},
                                            .friction = 0.1f});
}

void AddFair(Stage& stage) {
    constexpr float kFar = kCanyonWidth;
    AddPath(stage, {.area = kLanding});
    AddBannerArch(stage, {.spot = {.position = {0, 0, kFar + 2.6f}}, .width = 5, .height = 3.4f});
    stage.Place(Tent(), {.position = {0, 0, kFar + 14}});
    AddFerrisWheel(stage, {.position = {13, 0, kFar + 26}, .yaw = 15});
    AddWindmill(stage, {.position = {-12, 0, kFar + 22}, .yaw = -15});
    AddHotAirBalloon(stage, {.position = {-4.9f, -4.6f, kFar - 6}, .scale = 0.42f}, Colors::kPurple);
    for (const float side : {-1.0f, 1.0f}) {
        AddGrandstand(stage, {.spot = {.position = {side * 6.4f, 0, kFar + 4.5f}, .yaw = side * 22}, .width = 5});
        AddFence(stage,
                 {.from = {side * 2.6f, 0, kFar + 0.6f}, .to = {side * 22, 0, kFar + 0.6f}, .style = FenceStyle::Rail});
        AddFence(stage, {.from = {side * 2.6f, 0, -0.6f}, .to = {side * 9, 0, -0.6f}, .style = FenceStyle::Rail});
        AddBunting(stage,
                   {.from = {side * 2.9f, 0, -0.2f}, .to = {side * 2.9f, 0, kFar + 0.2f}, .height = 1.2f, .sag = 1.6f});
        AddBalloons(stage, {.position = {side * 3.2f, 0, kFar + 3.6f}});
        for (int i = 0; i < 3; ++i) {
            const float x = side * (4.2f + 4 * static_cast<float>(i));
            AddFlag(stage, {.position = {x, 0, kFar + 1.2f}}, Colors::Festive(i + (side > 0 ? 3 : 0)));
        }
    }
}

}

void AddStage(Entity& root) {
    root.Add<Sky>();
    Stage stage(root);
    AddWall(stage, 0, 1);
    AddWall(stage, kCanyonWidth, -1);
    AddRiver(stage);
    AddBeam(root, stage);
    AddFair(stage);
    stage.KeepClear(Grown(kCanyon, 2));
    AddCountryside(stage, {.field = {{-4, -10}, {4, kLanding.max.y}}, .hole = kCanyon});
    stage.Finish();
}

}
