/*
 * Builds the glass bridge under the root: a frame mesh, then a left and a right pane for each
 * step. A pane has its own collider, landing points and pair of materials, which its Glass
 * component receives. The pairs run in order from the start silo, and the BridgeController is
 * added last because it takes them all, together with the emitter of shards. Nothing here decides
 * which pane of a pair holds.
 */
#include "content/games/hopscotch/Bridge.h"

#include "content/effects/Effects.h"
#include "content/games/hopscotch/Layout.h"
#include "content/scenery/Colors.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "foundation/core/LayerMaskHelper.h"

namespace MiniGame::Hopscotch {
namespace {

using namespace Scenery::Colors;

constexpr float kPaneThickness = 0.14f;
constexpr Color kShardColor = Color::Hex(0xA8E6FF);
constexpr float kShardScale = 1.6f;
constexpr Vec3 kLandingPoints[]{{-0.62f, 0, 0.55f}, {0, 0, 0}, {0.62f, 0, -0.55f}};
// Puts the inner face of an outer girder against the panes: they end at 1.33 + 1.15 = 2.48, and
// the girder is 0.28 wide round x = 2.62.
constexpr float kGirderX = kPaneOffset + kPaneSize / 2 + 0.14f;
/// How far the girders reach into the silos, whose round walls fall away from them.
constexpr float kGirderOverhang = 1.1f;

Glass& AddPane(Entity& bridge, Vec3 position) {
    // Only the top and the edge towards the start have a surface. The mesh is static, so all the
    // panes share it.
    static const MeshPtr kPane = MeshBuilder()
                                     .Quad(Vec2{kPaneSize}, kWhite)
                                     .Quad({kPaneSize, kPaneThickness}, Color::Hex(0x8FD0F5),
                                           {.position = {0, -kPaneThickness / 2, -kPaneSize / 2}, .euler = {-90, 0, 0}})
                                     .Build();
    const Material clear{.texture = Sprite::Load("sprites/hopscotch/pane.svg").SceneTexture(),
                         .blend = Blend::Transparent,
                         .unlit = true,
                         .order = -2};
    const Material lit{.texture = Sprite::Load("sprites/hopscotch/pane_lit.svg").SceneTexture(), .unlit = true};

    Entity& pane = bridge.AddChild("pane", {.position = position});
    pane.SetLayer(LayerMaskHelper::GROUND);
    pane.Add<MeshRenderer>({.mesh = kPane, .material = clear});
    // The box hangs below the pane's origin, which puts its top at height 0, level with the silo
    // decks.
    pane.Add<BoxCollider>({.size = {kPaneSize, kPaneThickness, kPaneSize}, .center = {0, -kPaneThickness / 2, 0}});
    std::vector<Ref<Entity>> points;
    for (const Vec3& point : kLandingPoints) {
        points.emplace_back(pane.AddChild("landing point", {.position = point}));
    }
    return pane.Add<Glass>(Glass::Parts{.defaultMat = clear, .highLightMat = lit, .jumpPosition = std::move(points)});
}

/// Three girders, with brass clamps for the panes and a row of bulbs on each side.
MeshPtr BuildFrame() {
    constexpr float kFrom = -kGirderOverhang, kTo = kBridgeLength + kGirderOverhang;
    MeshBuilder mesh;
    mesh.Beam({0, -0.2f, kFrom}, {0, -0.2f, kTo}, {0.2f, 0.26f}, kRed);
    mesh.Mirrored([&] {
        mesh.Beam({kGirderX, -0.2f, kFrom}, {kGirderX, -0.2f, kTo}, {0.28f, 0.36f}, kRed);
        for (int step = 0; step < kStepCount; ++step) {
            // Clamps sit 0.75 before and after the middle of a pane, within its half length of
            // 1.15. The first step, at z = 1.8, gets them at 1.05 and 2.55.
            for (const float along : {-0.75f, 0.75f}) {
                const float z = StepZ(step) + along;
                mesh.Box({0.3f, 0.16f, 0.24f}, kYellow, {.position = {0.13f, -0.04f, z}});
                mesh.Box({0.44f, 0.16f, 0.24f}, kYellow, {.position = {kGirderX - 0.05f, -0.04f, z}});
            }
            mesh.Sphere(0.15f, Glow(kCream), {.position = {kGirderX, 0.08f, StepZ(step)}});
        }
    });
    return mesh.Build();
}

}

BridgeController& AddBridge(Entity& root) {
    static const MeshPtr kFrame = BuildFrame();
    Entity& bridge = root.AddChild("bridge");
    bridge.Add<MeshRenderer>({.mesh = kFrame});
    std::vector<BridgeStep> steps;
    steps.reserve(kStepCount);
    for (int step = 0; step < kStepCount; ++step) {
        steps.push_back({.LeftGlass = AddPane(bridge, {-kPaneOffset, 0, StepZ(step)}),
                         .RightGlass = AddPane(bridge, {kPaneOffset, 0, StepZ(step)})});
    }
    return bridge.Add<BridgeController>(
        {.steps = std::move(steps), .glassBreakFX = Effects::AddShards(bridge, kShardColor, {.scale = kShardScale})});
}

}
