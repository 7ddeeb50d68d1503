/*
 * Builds what stands firm underfoot: slabs, round stones and support bridges. Each goes through
 * AddFloor, which places and turns an entity and marks it as walkable ground, and then gets a
 * collider and a mesh. Collider tops are all at height 0, while stones and planks are drawn
 * slightly higher, so overlapping pieces look layered but are level to run on.
 */
#include "content/games/floor_is_lava/Platforms.h"

#include "content/games/floor_is_lava/Lava.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/scenery/Colors.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/TagHelper.h"
#include "minigames/floor_is_lava/SupportBridge.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kDepth = -kLavaHeight;
constexpr float kTileSize = 1.2f, kTileHeight = 0.26f;
constexpr Color kPaving = Color::Hex(0xFFF6DC), kWornPaving = Color::Hex(0xF7DCA0), kInlay = Color::Hex(0x5FD6C4);
/// Keeps the paving bright in the crater's dusk.
constexpr float kPavingGlow = 0.45f;
constexpr Paint kScorched = Glow(Gradient(Color::Hex(0xF2601C), Color::Hex(0x4A3350)), 0.7f);
/// Round stones and planks lie over the ends of slabs.
constexpr float kStoneLift = 0.02f, kPlankLift = 0.035f;

Entity& AddFloor(Entity& parent, std::string name, Vec2 center, Vec2 along = {0, 1}) {
    Entity& floor = parent.AddChild(std::move(name), {.position = OnGround(center)});
    // Local z turns to the given direction, so meshes and colliders can be made straight. The
    // direction must not be zero, so a slab or bridge needs two different ends.
    floor.SetLocalRotation(LookRotation(OnGround(along)));
    floor.SetTag(TagHelper::WALKABLE);
    floor.SetLayer(LayerMaskHelper::GROUND);
    return floor;
}

MeshPtr SlabMesh(Vec2 size) {
    // Whole tiles are fitted to the size: 1.8 by 4.43 gives 2 columns of 0.9 and 4 rows of about
    // 1.11. The lower limits keep a small slab from dividing by zero and having no paving.
    const int columns = std::max(2, RoundToInt(size.x / kTileSize));
    const int rows = std::max(1, RoundToInt(size.y / kTileSize));
    const Vec2 tile = size / Vec2{columns, rows};
    // The seed depends on the area alone, so a slab looks the same in each run, and slabs of equal
    // size look alike.
    RandomStream chance(static_cast<std::uint64_t>(size.x * size.y * 10));
    MeshBuilder mesh;
    // The base reaches from the lava at -0.9 up to -0.1, where the tiles, 0.26 thick, hide its
    // top.
    mesh.Box({size.x - 0.16f, kDepth - 0.1f, size.y - 0.16f}, kScorched, {.position = {0, -kDepth / 2 - 0.05f, 0}});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = (Vec2{column, row} + 0.5f) * tile - size / 2.0f;
            // Alternate tiles start at 0 or 0.75 and gain up to 0.25, so the mix stays between 0
            // and 1.
            const Color color = Lerp(kPaving, kWornPaving, (row + column) % 2 * 0.75f + chance.Range(0.0f, 0.25f));
            mesh.RoundedBox({tile.x - 0.02f, kTileHeight, tile.y - 0.02f}, 0.07f, Glow(color, kPavingGlow),
                            {.position = {at.x, -kTileHeight / 2, at.y}, .euler = {0, chance.Range(-2.0f, 2.0f), 0}});
        }
    }
    AddShore(mesh, size);
    return mesh.Build();
}

const MeshPtr& StoneMesh() {
    static const MeshPtr kMesh = [] {
        MeshBuilder mesh;
        AddShore(mesh, 0.95f);
        mesh.Sides(9).Faceted();
        mesh.Taper(0.98f, 0.88f, kDepth - 0.2f, kScorched, {.position = {0, -kDepth / 2 - 0.1f, 0}});
        mesh.Lathe({{0.9f, -0.28f}, {1.04f, -0.2f}, {1.04f, -0.06f}, {0.95f, 0}, {0, 0}},
                   Glow(Gradient(kWornPaving.Shaded(0.8f), kPaving), kPavingGlow));
        mesh.Ring(0.55f, 0.68f, Glow(kInlay, kPavingGlow), {.position = {0, 0.008f, 0}});
        return mesh.Build();
    }();
    return kMesh;
}

MeshPtr BridgeMesh(float width, float length) {
    // The plank count is rounded and the pitch adapted to it, so the planks fill the length
    // exactly: a length of 2 gives 6 planks at 0.333.
    const int planks = std::max(1, RoundToInt(length / 0.36f));
    const float pitch = length / planks;
    MeshBuilder mesh;
    for (int i = 0; i < planks; ++i) {
        mesh.Box({width, 0.1f, pitch - 0.04f}, Scenery::Colors::kPlank.Shaded(i % 2 == 0 ? 1.0f : 0.88f),
                 {.position = {0, kPlankLift - 0.05f, (i + 0.5f) * pitch - length / 2}});
    }
    mesh.Mirrored([&] {
        mesh.Box({0.12f, 0.14f, length}, Scenery::Colors::kBark, {.position = {width / 2, 0.03f, 0}});
    });
    return mesh.Build();
}

}

void AddSlab(Entity& parent, Vec2 from, Vec2 to, float width) {
    const Vec2 size{width, Distance(from, to)};
    Entity& slab = AddFloor(parent, "slab", (from + to) / 2.0f, to - from);
    slab.Add<BoxCollider>({.size = {size.x, kDepth, size.y}, .center = {0, -kDepth / 2, 0}});
    slab.Add<MeshRenderer>({.mesh = SlabMesh(size)});
}

void AddStone(Entity& parent, Vec2 center, float radius) {
    Entity& stone = AddFloor(parent, "stone", center);
    stone.Add<CylinderCollider>({.radius = radius, .height = kDepth, .center = {0, -kDepth / 2, 0}});
    // Only this child is lifted and stretched, so the collider keeps its radius and its top at 0.
    // A nine-sided stone looks the same after 40 degrees, so just the fraction of center.y changes
    // its look: 2.5 gives 100 degrees, which appears as 20.
    stone
        .AddChild("rock",
                  {.position = {0, kStoneLift, 0}, .euler = {0, center.y * 40, 0}, .scale = {radius, 1, radius}})
        .Add<MeshRenderer>({.mesh = StoneMesh()});
}

void AddSupportBridge(Entity& parent, Vec2 from, Vec2 to) {
    constexpr float kWidth = 1.3f, kThickness = 0.3f;
    const float length = Distance(from, to);
    Entity& bridge = AddFloor(parent, "bridge", (from + to) / 2.0f, to - from);
    // The top is at 0 rather than at the drawn planks' 0.035, so no step arises where the bridge
    // meets other ground.
    bridge.Add<BoxCollider>({.size = {kWidth, kThickness, length}, .center = {0, -kThickness / 2, 0}});
    bridge.Add<MeshRenderer>({.mesh = BridgeMesh(kWidth, length)});
    bridge.Add<SupportBridge>();
}

}
