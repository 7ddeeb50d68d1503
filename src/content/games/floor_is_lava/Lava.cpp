/*
 * Makes the lake under the course: a picture painted once in code, a flat scrolling surface, a
 * solid box tagged as a dead zone, and a trigger that starts splashes. Only the surface drifts,
 * while both boxes stay put. The ambience hangs on a moving parent instead, and the shore
 * functions draw into meshes that other builders are putting together.
 */
#include "content/games/floor_is_lava/Lava.h"

#include "content/effects/Effects.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/scenery/Motion.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/core/TagHelper.h"
#include "minigames/floor_is_lava/DeadZone.h"
#include "minigames/floor_is_lava/FXWaterLava.h"

#include <array>

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr Color kCrust = Color::Hex(0x7E1620), kMolten = Color::Hex(0xBC2A18), kSeam = Color::Hex(0xF2661A);
constexpr Color kShore = Color::Hex(0xFF7F1F), kWhiteHot = Color::Hex(0xFFC53A);
// AddLava centres this at kGoalZ / 2 = 39.4, so the length of 78.8 + 44 = 122.8 spans z from -22
// to 100.8, past both ends of the course.
constexpr Vec2 kLakeSize{24, kGoalZ + 44};
constexpr float kRepeat = 12;
constexpr float kShoreWidth = 0.2f;
constexpr Pose kShorePose{.position = {0, kLavaHeight + 0.03f, 0}};

/// Plates of crust with hot seams between them: cells around scattered seeds, in a picture that repeats.
Bitmap PaintLava() {
    constexpr int kSide = 256, kCells = 6;
    RandomStream chance(5);
    std::array<std::array<Vec2, kCells>, kCells> seeds;
    for (auto& row : seeds) {
        std::ranges::generate(row, [&] { return 0.5f + chance.InsideUnitCircle() * 0.42f; });
    }
    // Cells outside the grid take the seed from the opposite side, so the picture's edges match
    // when it repeats. Adding kCells first keeps the remainder from going negative: cell -2
    // becomes 4.
    const auto wrapped = [](int cell) { return (cell + kCells) % kCells; };

    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 uv = Vec2{x, y} / float{kSide};
            // The sine bends the seams. Its factors 5 and 4 are whole numbers of waves per
            // picture, which keeps the edges matching.
            const Vec2 point = uv * float{kCells} + 0.1f * glm::sin(Vec2{uv.y * 5, uv.x * 4} * kTau);
            const glm::ivec2 home = glm::floor(point);
            // A soft maximum of nearness rounds the plates' corners.
            float strongest = 0, sum = 0;
            for (int near = 0; near < 9; ++near) {
                const glm::ivec2 cell = home + glm::ivec2{near % 3 - 1, near / 3 - 1};
                const float pull = std::exp(-7 * Distance(point, Vec2{cell} + seeds[wrapped(cell.y)][wrapped(cell.x)]));
                strongest = std::max(strongest, pull);
                sum += pull;
            }
            // Close to one seed the ratio nears 1 and the seam nears 0. Midway between two equal
            // pulls it is about 0.5, which mixes in 0.85 * 0.14 / 0.24, or roughly half, of kSeam.
            const float seam = 1 - strongest / sum;
            const Color plate = Lerp(kCrust, kMolten, InverseLerp(0.02f, 0.3f, seam));
            picture.At(x, y) = Lerp(plate, kSeam, 0.85f * InverseLerp(0.36f, 0.6f, seam));
        }
    }
    return picture;
}

Entity& BuildSplash(Entity& splash) {
    Effects::AddSplash(splash, kWhiteHot, Effects::OnceAt({}, 1.2f));
    Effects::AddSparks(splash, Effects::OnceAt({}));
    ParticleEmitter& smoke = Effects::AddSmoke(splash, {.scale = 0.6f, .play = true});
    // Smoke is emitted for 2 seconds, and the entity stays another 4 so that the puffs already in
    // the air can fade before Destroy removes the emitter.
    Tween::Sequence(splash)
        .AppendInterval(2)
        .AppendCall([&smoke] { smoke.Stop(); })
        .AppendInterval(4)
        .AppendCall([&splash] { splash.Destroy(); });
    return splash;
}

}

void AddLava(Entity& root) {
    static const TexturePtr kTexture = std::make_shared<Texture>(PaintLava(), Texture::Setup{.repeats = true});
    static const MeshPtr kSurface = MeshBuilder().TileTexture(kRepeat).Quad(kLakeSize, kWhite).Build();
    constexpr Vec3 kExtent{4 * kLakeSize.x, 2, 2 * kLakeSize.y};

    Entity& lava = root.AddChild("lava", {.position = {0, kLavaHeight, kGoalZ / 2}});
    lava.SetTag(TagHelper::DEAD_ZONE);
    lava.Add<BoxCollider>({.size = kExtent, .center = {0, -1, 0}});
    lava.Add<DeadZone>();

    Entity& surface = lava.AddChild("surface");
    surface.Add<MeshRenderer>(
        {.mesh = kSurface, .material = {.texture = kTexture, .unlit = true, .uvScroll = {0.004f, 0.03f}}});
    surface.Add<Scenery::Motion>({.bob = {0.35f, 0, 0}, .period = 7});

    Entity& splashes = lava.AddChild("splashes");
    // The trigger's top is 0.1 above the lava while the solid box ends at the lava's surface, so a
    // body that rests on the solid box still reaches into the trigger.
    splashes.Add<BoxCollider>({.size = kExtent, .center = {0, -0.9f, 0}, .trigger = true});
    splashes.Add<FXWaterLava>(BuildSplash);
}

void AddLavaAmbience(Entity& parent) {
    static const MeshPtr kBubble = MeshBuilder().Sides(8).Sphere(0.5f, Glow(kSeam, 0.8f)).Build();
    Effects::AddEmbers(parent, {.center = {0, 2, 7}, .size = {16, 5, 26}});
    parent.AddChild("bubbles", {.position = {0, kLavaHeight, 8}})
        .Add<ParticleEmitter>({.loop = true,
                               .rate = 22,
                               .shape = EmitShape::Box,
                               .box = {15, 0, 28},
                               .life = {0.9f, 1.6f},
                               .speed = 0.04f,
                               .size = {0.3f, 0.7f},
                               .sizeOverLife = {{0, 0}, {0.7f, 0.85f}, {0.95f, 1}, {1, 0}},
                               .mesh = kBubble});
}

void AddShore(MeshBuilder& mesh, float radius) {
    mesh.Disc(radius + kShoreWidth, Glow(kShore), kShorePose);
}

// The edge runs in under the thing it surrounds: for a width of 2.4, inner is 1.12 and outer 1.32,
// so 0.12 shows. Pairing inner with outer in each point cuts off the corners.
void AddShore(MeshBuilder& mesh, Vec2 size) {
    const Vec2 inner = size / 2.0f - 0.08f, outer = inner + kShoreWidth;
    mesh.Polygon({{inner.x, outer.y},
                  {outer.x, inner.y},
                  {outer.x, -inner.y},
                  {inner.x, -outer.y},
                  {-inner.x, -outer.y},
                  {-outer.x, -inner.y},
                  {-outer.x, inner.y},
                  {-inner.x, outer.y}},
                 Glow(kShore), kShorePose);
}

}
