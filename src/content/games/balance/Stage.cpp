/*
 * Builds the canyon with its river, the beam across it and the fair on the far side. Most parts
 * add their shapes to one Stage, which AddStage finishes at the end; what moves or collides, such
 * as the ripples, the river's trigger and the beam's collider, gets an entity of its own. The near
 * rim is at z = 0, the far one at kCanyonWidth and the walking surface at y = 0, and the parts are
 * placed from these. Random sizes and places come from the stage's stream.
 */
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

constexpr float kCanyonReach = 45, kCanyonDepth = 7.7f;
constexpr Rect kCanyon{{-kCanyonReach, 0}, {kCanyonReach, kCanyonWidth}};
constexpr Rect kLanding{{-3.2f, kCanyonWidth}, {3.2f, kCanyonWidth + 7}};
constexpr float kBeamWidth = 0.56f, kBeamHeight = 0.36f;
constexpr int kBeamStripes = 16;
constexpr Color kRiver = Color::Hex(0x38B9EE), kFoam = Color::Hex(0xC9F1FF);
/// Their tops, clear of where a walker falls.
constexpr std::array<Vec3, 4> kPillars{{{-3.7f, -2.4f, 6.5f}, {3.5f, -2.9f, 9}, {-3.9f, -2.2f, 12.5f}, {3.7f, -2, 14}}};
/// From the side, so that the walker is lit from before and behind.
constexpr Sky::Setup kSky{.shade = {0.76f, 0.71f, 0.84f}, .sunDirection = {-0.58f, 0.78f, -0.2f}};
/// From the rim down.
constexpr std::array kStrata{Color::Hex(0xF3B57A), Color::Hex(0xE28553), Color::Hex(0xF6CF9A), Color::Hex(0xD9714B),
                             Color::Hex(0xE99C66), Color::Hex(0xB9604F), Color::Hex(0xC98068)};

/// Layers of rock that step out towards the river. `outwards` is the way that the wall faces along z.
void AddWall(Stage& stage, float rim, float outwards) {
    // The 7 strata share the depth of 7.7, so each is 1.1 high. Another colour in kStrata makes
    // the layers thinner, not the canyon deeper.
    constexpr float kLayerHeight = kCanyonDepth / kStrata.size();
    RandomStream& chance = stage.Chance();
    MeshBuilder& mesh = stage.Shapes();
    for (std::size_t layer = 0; layer < kStrata.size(); ++layer) {
        const auto depth = static_cast<float>(layer);
        // The step is the random width, added at the end of the body; it is at least 2.2, so the
        // loop ends.
        for (float x = -kCanyonReach; x < kCanyonReach;) {
            // Blocks grow wider away from the beam: 2.2 to 4 in the middle, but 9.7 to 11.5 at x =
            // -45. This saves shapes where nobody looks closely.
            const float width = chance.Range(2.2f, 4.0f) + std::abs(x) / 6;
            // Each layer stands 0.3 further out than the one above. The block is 4 deep and its
            // centre lies at jut - 2, so its face ends up just `jut` past the rim.
            const float jut = depth * 0.3f + chance.Range(0.1f, 0.6f);
            const Color rock = kStrata[layer].Shaded(chance.Range(0.95f, 1.05f));
            // Blocks are larger than their share, by 0.5 in width and 0.3 in height, so that they
            // overlap and no gaps open when they are turned by up to 5 degrees.
            mesh.RoundedBox(
                {width + 0.5f, kLayerHeight + 0.3f, 4}, 0.25f, Gradient(rock.Shaded(0.9f), rock),
                {.position = {x + width / 2, -(depth + 0.5f) * kLayerHeight - 0.35f, rim + outwards * (jut - 2)},
                 .euler = {0, chance.Range(-5.0f, 5.0f), 0}});
            // Only the top layer gets a lip of grass, which hangs 0.15 over the face of the rock.
            // Its top is at -0.04, just under the ground, so the two don't flicker in the same
            // plane.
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
        // A limp walker falls in as many separate limbs, each of which can enter the trigger.
        // Testing for the one body bone gives one splash and one sound.
        if (other.GetEntity().Name() == Chicken::Bone::kBody) {
            // The effect's position is relative to its parent, so the point is first brought into
            // the river's space. That entity sits at the water's surface, and flattening the point
            // puts the splash there too.
            Effects::AddSplash(GetEntity(), kFoam,
                               Effects::OnceAt(Flat(GetEntity().WorldToLocal(other.GetEntity().Position())), 1.6f));
            SoundManager::PlayAudio(SoundType::SFX_Ice_Water_Splash);
        }
    }
};

void AddRiver(Stage& stage) {
    const Vec3 bed{0, -kCanyonDepth, kCanyonWidth / 2};
    stage.Shapes().Quad(kCanyon.Size(), Glow(kRiver, 0.6f), {.position = bed});
    Entity& river = stage.Root().AddChild("river", {.position = bed});
    // The box is 4 high and centred 2 down, so its top is level with the water and the splash
    // comes on touching it.
    river.Add<BoxCollider>({.size = {kCanyonReach, 4, kCanyonWidth}, .center = {0, -2, 0}, .trigger = true});
    river.Add<River>();

    // The foam is one mesh of its own, apart from the stage's shapes, so that Motion can sway all
    // 70 flecks together. They lie 0.05 above the water to keep the two surfaces from flickering.
    MeshBuilder foam;
    for (int i = 0; i < 70; ++i) {
        const Vec3 place{stage.Chance().Range(-14.0f, 14.0f), 0.05f, stage.Chance().Range(-7.0f, 7.0f)};
        foam.Disc(0.28f, Glow(kFoam), {.position = place, .scale = {stage.Chance().Range(1.0f, 3.0f), 1, 0.24f}});
    }
    Entity& ripples = stage.Root().AddChild("ripples", {.position = bed});
    ripples.Add<MeshRenderer>({.mesh = foam.Build()});
    ripples.Add<Motion>({.bob = {1.6f, 0, 0.2f}, .period = 6});
}

/// A stack of rock that stands in the river and flies a flag.
void AddPillar(Stage& stage, Vec3 top, Color flag) {
    constexpr std::size_t kLayers = 5;
    constexpr float kFlagScale = 0.75f;
    // The layers fill the way from the water to the top: for a top at -2.4 each is (-2.4 + 7.7) /
    // 5 = 1.06 high.
    const float layerHeight = (top.y + kCanyonDepth) / kLayers;
    MeshBuilder& mesh = stage.Shapes();
    for (std::size_t layer = 0; layer < kLayers; ++layer) {
        const auto depth = static_cast<float>(layer);
        const float width = 1 + depth * 0.17f;
        // Takes its colours from the first five strata, so kLayers must not exceed the size of
        // kStrata. Widths grow from 1 at the top to 1.68 at the foot.
        mesh.RoundedBox({width, layerHeight + 0.2f, width}, 0.2f, kStrata[layer],
                        {.position = top - kUp * ((depth + 0.5f) * layerHeight + 0.15f),
                         .euler = {0, stage.Chance().Range(-40.0f, 40.0f), 0}});
    }
    mesh.Ellipsoid({0.7f, 0.3f, 0.7f}, Gradient(Colors::kLeaf, Palette::kGrass), {.position = top - kUp * 0.15f});
    mesh.Ring(0.7f, 1.35f, Glow(kFoam), {.position = {top.x, 0.08f - kCanyonDepth, top.z}});
    AddFlag(stage, {.position = top, .scale = kFlagScale}, flag);
}

// The stripes are only for show, each 0.06 longer than its share to close the seams, with their
// tops at y = 0. A single collider carries the walker: it is half as wide as the beam looks and
// reaches 6 past each rim, so there is footing from the start until beyond the finish.
void AddBeam(Entity& root, Stage& stage) {
    constexpr float kStripe = kCanyonWidth / kBeamStripes;
    MeshBuilder& mesh = stage.Shapes();
    for (int i = 0; i < kBeamStripes; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * kStripe;
        mesh.RoundedBox({kBeamWidth, kBeamHeight, kStripe + 0.06f}, 0.06f,
                        i % 2 == 0 ? Colors::kCream : Colors::kYellow, {.position = {0, -kBeamHeight / 2, z}});
    }
    // Three planks lie across each end of the beam and cover the place where it meets the rim.
    for (const float rim : {-0.3f, kCanyonWidth + 0.3f}) {
        for (int plank = -1; plank <= 1; ++plank) {
            mesh.RoundedBox({1.7f, 0.3f, 0.42f}, 0.06f, Colors::kPlank.Shaded(plank == 0 ? 1 : 0.93f),
                            {.position = {0, -0.13f, rim + static_cast<float>(plank) * 0.45f}});
        }
    }
    // Untagged: on "Ground" the walker would break into a run.
    root.AddChild("beam").Add<BoxCollider>({.size = {kBeamWidth / 2, kBeamHeight, kCanyonWidth + 12},
                                            .center = {0, -kBeamHeight / 2, kCanyonWidth / 2},
                                            .friction = 0.1f});
}

/// The near rim, which the camera sees from close by.
void AddStart(Stage& stage) {
    AddPath(stage, {.area = {{-0.6f, -9}, {0.6f, -1}}});
    for (const float side : {-1.0f, 1.0f}) {
        AddFence(stage, {.from = {side * 2.6f, 0, -0.6f}, .to = {side * 9, 0, -0.6f}, .style = FenceStyle::Rail});
        stage.Place(Flowers(Colors::kPink), {.position = {side * 1.45f, 0, 0}, .yaw = side * 50, .scale = 0.8f});
        stage.Place(Flowers(), {.position = {side * 1.5f, 0, -1.5f}, .yaw = side * 110, .scale = 0.8f});
        stage.Place(GrassTuft(), {.position = {side * 1.95f, 0, -0.6f}});
    }
    stage.Place(HayStack(), {.position = {4.2f, 0, -2.4f}, .yaw = 160});
}

void AddFair(Stage& stage) {
    constexpr float kFar = kCanyonWidth;
    AddPath(stage, {.area = kLanding});
    AddBannerArch(stage, {.spot = {.position = {0, 0, kFar + 2.6f}}, .width = 5, .height = 2.7f});
    // This is the line to be seen; the trigger that marks the arrival is made in Game.cpp, from
    // 0.4 to 1.4 past the rim. Move the two together.
    AddFinishLine(stage, {.center = {0, 0.01f, kFar + 1.45f}, .width = 4.4f, .depth = 0.8f});
    stage.Place(Tent(), {.position = {0, 0, kFar + 14}});
    AddFerrisWheel(stage, {.position = {13, 0, kFar + 26}, .yaw = 15});
    AddWindmill(stage, {.position = {-12, 0, kFar + 22}, .yaw = -15});
    for (const float side : {-1.0f, 1.0f}) {
        AddGrandstand(stage, {.spot = {.position = {side * 6.4f, 0, kFar + 4.5f}, .yaw = side * 22}, .width = 4});
        AddFence(stage,
                 {.from = {side * 2.6f, 0, kFar + 0.6f}, .to = {side * 14, 0, kFar + 0.6f}, .style = FenceStyle::Rail});
        // Runs the whole length of the canyon on both sides, 2.9 from the beam, and so leads the
        // eye to the far rim.
        AddBunting(stage,
                   {.from = {side * 2.9f, 0, -0.2f}, .to = {side * 2.9f, 0, kFar + 0.2f}, .height = 1.2f, .sag = 1.6f});
        AddBalloons(stage, {.position = {side * 3.2f, 0, kFar + 3.6f}});
        for (int i = 0; i < 2; ++i) {
            const float x = side * (4.2f + 4 * static_cast<float>(i));
            // The left side takes colours 0 and 1 and the right side 3 and 4, so the flags don't
            // mirror each other.
            AddFlag(stage, {.position = {x, 0, kFar + 1.2f}}, Colors::Festive(i + (side > 0 ? 3 : 0)));
        }
    }
}

}

void AddStage(Entity& root) {
    root.Add<Sky>(kSky);
    Stage stage(root);
    AddWall(stage, 0, 1);
    AddWall(stage, kCanyonWidth, -1);
    AddRiver(stage);
    AddBeam(root, stage);
    // The counter goes up by one for each pillar and is doubled, which gives the flags colours 0,
    // 2, 4 and 6.
    for (int color = 0; const Vec3& top : kPillars) {
        AddPillar(stage, top, Colors::Festive(2 * color++));
    }
    AddStart(stage);
    AddFair(stage);
    // Has to come before AddCountryside, so that the canyon and a margin of 2 around it are
    // already reserved when the scenery is scattered.
    stage.KeepClear(Grown(kCanyon, 2));
    AddCountryside(stage, {.field = {{-4, -10}, {4, kLanding.max.y}}, .hole = kCanyon, .density = 0.45f});
    // Comes last, after every part has added its shapes to the stage.
    stage.Finish();
}

}
