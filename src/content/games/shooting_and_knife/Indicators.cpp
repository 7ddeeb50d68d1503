/*
 * Builds the signs that hover round the fighters: two health bars under one controller, and a ring
 * on the ground that marks a target. Meshes are made on first use and then shared. The bars'
 * meshes are white or grey, so that each layer takes its colour from its material's tint, whereas
 * the ring's mesh carries its own colour.
 */
#include "content/games/shooting_and_knife/Indicators.h"

#include "content/scenery/Motion.h"
#include "content/ui/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr Vec2 kBarSize{1.15f, 0.17f};
constexpr float kBarRim = 0.045f;
constexpr float kHumanBarScale = 1.25f, kEnemyBarScale = 0.95f;
constexpr float kLayerGap = 0.01f;
/// A light rim round a dark groove: an empty bar still reads as a bar.
constexpr Color kRim = kWhite, kGrooveColor = Color::Hex(0x4D3B66);

/// A pill that faces -z, with its left end on the origin.
MeshPtr Pill(Vec2 size, const Paint& paint) {
    constexpr int kSteps = 4;
    const float radius = size.y / 2;
    MeshBuilder::Outline outline;
    // Walks the right cap upwards and then, with the sign flipped, the left cap downwards. For a
    // size of 1.15 by 0.17 the radius is 0.085: the right cap runs from (1.065, -0.085) through
    // (1.15, 0) to (1.065, 0.085), and the left one passes through (0, 0).
    for (const float end : {1.0f, -1.0f}) {
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = kPi * static_cast<float>(i) / kSteps;
            outline.push_back(Vec2{size.x / 2, 0} +
                              end * Vec2{size.x / 2 - radius + radius * std::sin(angle), -radius * std::cos(angle)});
        }
    }
    return MeshBuilder().Polygon(outline, paint, {.euler = {-90, 0, 0}}).Build();
}

struct Bar {
    Entity& root;
    Entity& fill;
    Entity& lag;
};

Bar AddBar(Entity& parent, Color color, float scale) {
    static const MeshPtr kBack = Pill(kBarSize + 2 * kBarRim, kWhite), kGroove = Pill(kBarSize, kWhite);
    static const MeshPtr kFill = Pill(kBarSize, Gradient(kWhite.Shaded(0.8f), kWhite));
    Entity& root = parent.AddChild("bar", {.euler = {kViewPitch, 0, 0}, .scale = Vec3{scale}});
    // Solid, each layer a little nearer the camera than the last, so that of two bars one in front hides the other.
    int layers = 0;
    // The overhang shifts a wider layer left so that it stays centred: the back is 1.24 wide and
    // starts at -0.62, the groove is 1.15 wide and starts at -0.575. As a layer's origin is its
    // left end, scaling it in x leaves that end in place.
    const auto addLayer = [&](const char* name, const MeshPtr& mesh, Color tint, float overhang) -> Entity& {
        Entity& layer = root.AddChild(
            name, {.position = {-kBarSize.x / 2 - overhang, 0, -kLayerGap * static_cast<float>(layers++)}});
        layer.Add<MeshRenderer>({.mesh = mesh, .material = {.tint = tint, .unlit = true, .fog = false}});
        return layer;
    };
    addLayer("back", kBack, kRim, kBarRim);
    addLayer("groove", kGroove, kGrooveColor, 0);
    // Must be added before the fill, since the order of calls sets the depth: the lag lies at
    // -0.02 and the fill at -0.03, so the lag shows just where it is the longer.
    Entity& lag = addLayer("lag", kFill, Color::Hex(0xFFF07A), 0);
    return {root, addLayer("fill", kFill, color, 0), lag};
}

}

HealthBarController& BuildHealthBar(Entity& root) {
    const Bar human = AddBar(root, Color::Hex(0x5BF05E), kHumanBarScale);
    const Bar enemy = AddBar(root, Color::Hex(0xFF5145), kEnemyBarScale);
    return root.Add<HealthBarController>({human.root, human.fill, human.lag, enemy.root, enemy.fill, enemy.lag});
}

// Half the bar plus its rim, in the bar's own plane: (0.575 + 0.045) * 1.25 = 0.775 across and
// 0.1625 up.
Vec2 HealthBarReach() {
    return (kBarSize / 2.0f + kBarRim) * kHumanBarScale;
}

CircleTarget& AddTargetRing(Entity& enemy, float radius) {
    static const MeshPtr kRing = [] {
        MeshBuilder mesh(1.5f);
        // Drawn with an outer radius of 1, so that the entity's scale is the ring's radius. The
        // four arrowheads point inwards and cross the band, from 1.22 to 0.62.
        mesh.Ring(0.86f, 1, Palette::kDanger).Around(4, [&](int) {
            mesh.Polygon({{0, 0.62f}, {0.24f, 1.22f}, {-0.24f, 1.22f}}, Palette::kDanger);
        });
        return mesh.Build();
    }();
    Entity& ring = enemy.AddChild("target ring", {.position = {0, 0.05f, 0}, .scale = Vec3{radius}});
    ring.Add<MeshRenderer>({.mesh = kRing, .material = {.unlit = true, .decal = true}});
    ring.Add<Scenery::Motion>({.spin = {0, 90, 0}});
    ring.SetActive(false);
    return enemy.Add<CircleTarget>(ring);
}

}
