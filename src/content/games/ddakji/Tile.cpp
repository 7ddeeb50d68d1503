/*
 * Folds the two paper tiles as meshes that differ just in colour. FoldTile starts from a plain box
 * and lays thin flat sheets over its top and bottom, with Layer setting their order by height.
 * Each tile is built on the first request and then shared.
 */
#include "content/games/ddakji/Tile.h"

#include "content/scenery/Colors.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

using namespace Scenery::Colors;

constexpr float kHalf = kTileSize.x / 2, kFace = kTileSize.y / 2;
/// Keeps the paper's colours true at dusk.
constexpr float kGlow = 0.6f;

/// A sheet that lies `layer` sheets above the tile's core.
Pose Layer(float layer, Vec2 at = {}) {
    // Sheets are 0.004 apart, enough to keep those that overlap from flickering. Layer 1 is at
    // 0.064, and layer 4 at 0.076.
    return {{at.x, kFace + 0.004f * layer, at.y}};
}

void AddFace(MeshBuilder& mesh, Color deep, Color light) {
    // The flaps stop 0.014 short of the axes, so the darker box shows between them as a crease
    // 0.028 wide.
    constexpr float kEdge = kHalf - 0.02f, kCrease = 0.014f;
    // One quarter of the face is split along its diagonal into a light and a deep triangle, and
    // four turns of it make the pinwheel. The dot at {0.17, 0.4} falls in the deep half, where the
    // second coordinate is the larger.
    mesh.Around(4, [&](int) {
        mesh.Polygon({{kCrease, kCrease}, {kEdge, kCrease}, {kEdge, kEdge}},
                     Glow(Gradient(light.Shaded(0.88f), light), kGlow), Layer(1));
        mesh.Polygon({{kCrease, kCrease}, {kEdge, kEdge}, {kCrease, kEdge}},
                     Glow(Gradient(deep.Shaded(0.85f), deep), kGlow), Layer(2));
        mesh.Sides(10).Disc(0.06f, Glow(kCream, kGlow), Layer(3, {0.17f, 0.4f}));
    });
    mesh.Sides(14).Disc(0.12f, Glow(kCream, kGlow), Layer(3)).Disc(0.075f, Glow(kYellow, kGlow), Layer(4));
}

void AddBack(MeshBuilder& mesh) {
    // The half turn puts the sheets on the underside, so the same layer numbers count outwards
    // from there.
    mesh.At({.euler = {0, 0, 180}}, [&] {
        mesh.Quad(Vec2{kTileSize.x - 0.1f}, Glow(Gradient(Color::Hex(0xFFB81F), kYellow), kGlow), Layer(1));
        mesh.Polygon(Scenery::StarOutline(5, 0.5f, 0.27f), Glow(kCream, kGlow), Layer(2));
        mesh.Polygon(Scenery::StarOutline(5, 0.38f, 0.19f), Glow(kPurple, kGlow), Layer(3));
    });
}

MeshPtr FoldTile(Color deep, Color light) {
    MeshBuilder mesh;
    mesh.RoundedBox(kTileSize, 0.025f, Glow(deep.Shaded(0.62f), kGlow));
    AddFace(mesh, deep, light);
    AddBack(mesh);
    return mesh.Build();
}

}

const MeshPtr& RedTile() {
    // Lives until the program ends, so the reference stays valid and all tiles of this colour
    // share one mesh.
    static const MeshPtr kMesh = FoldTile(Color::Hex(0xE8322E), Color::Hex(0xFF9C86));
    return kMesh;
}

const MeshPtr& BlueTile() {
    static const MeshPtr kMesh = FoldTile(Color::Hex(0x1F74E8), Color::Hex(0x8FD2FF));
    return kMesh;
}

}
