/*
 * Assembles a candy from a design: the stamped shape in the middle, the ring of pieces around it,
 * the needle and the hidden cracks, all handed to one `Honeycomb`. Meshes are built lying flat
 * with the candy's top at height 0, and `AddUpright` then turns them to face the viewer. The
 * entities above those models keep the round's own axes, where -z rises out of the candy.
 */
#include "content/games/sugar_honeycomb/Candy.h"

#include "content/effects/Effects.h"
#include "content/games/sugar_honeycomb/Fracture.h"
#include "content/games/sugar_honeycomb/Needle.h"
#include "content/games/sugar_honeycomb/Sugar.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/sugar_honeycomb/Honeycomb.h"
#include "minigames/sugar_honeycomb/NeedleController.h"
#include "minigames/sugar_honeycomb/OuterPiece.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr int kPiecesInGroup = 3;
/// Broken pieces rise as they slide, and come to rest on the rim of the tin.
constexpr float kPieceRise = 0.36f;
constexpr int kCracks = 7;

/// Its meshes are modelled with y up, like any prop.
Entity& AddUpright(Entity& parent, MeshPtr mesh, Material material = {}) {
    // The rotation sits on a child, so the parent can be moved along its own unturned axes.
    Entity& model = parent.AddChild("model", {.euler = Scenery::kStanding});
    model.Add<MeshRenderer>({.mesh = std::move(mesh), .material = std::move(material)});
    return model;
}

MeshBuilder Slab(const Line& outline) {
    MeshBuilder mesh;
    // Lowered by half its thickness, so that the top lies at height 0 and the underside at -0.24.
    // Strokes and cracks count their heights from that top.
    mesh.TileTexture(kSugarTile)
        .Extrude(outline, kCandyThickness, kWhite, {.position = {0, -kCandyThickness / 2, 0}, .euler = {90, 0, 0}});
    return mesh;
}

/// A flat line with round joints, lying `height` above the candy.
void AddStroke(MeshBuilder& mesh, const Line& line, float width, float height, Color color) {
    // A line of one point gives just a disc, which is how dots are drawn.
    for (std::size_t i = 0; i < line.size(); ++i) {
        mesh.Sides(8).Disc(width / 2, color, {.position = OnGround(line[i]) + kUp * height});
        if (i > 0) {
            const Vec2 along = line[i] - line[i - 1];
            // The quad's length runs along z, so the turn is measured from there: a segment along
            // (0, 1) needs 0 degrees and one along (1, 0) needs 90.
            mesh.Quad({width, Length(along)}, color,
                      {.position = OnGround(line[i] - along * 0.5f) + kUp * height,
                       .euler = {0, Degrees(std::atan2(along.x, along.y)), 0}});
        }
    }
}

/// A dent: its far wall catches the light.
void AddDent(MeshBuilder& mesh, const Line& line, float width, Color color, float height) {
    // The pale copy is shifted and lies 0.008 lower, so the darker stroke covers all but a thin
    // rim of it.
    mesh.At({.position = {0.015f, 0, -0.03f}}, [&] { AddStroke(mesh, line, width, height, kPaleSugar); });
    AddStroke(mesh, line, width, height + 0.008f, color);
}

Entity& AddShape(Entity& root, const Design& design) {
    Line closed = design.outline;
    // An outline doesn't repeat its first point, so it is added here to draw the last side. The
    // outline must not be empty.
    closed.push_back(closed.front());
    MeshBuilder stamp;
    AddDent(stamp, closed, 0.09f, kStamp, 0.008f);
    for (const Line& stroke : design.strokes) {
        AddDent(stamp, stroke, 0.08f, kStamp, 0.008f);
    }
    for (const Vec2& dot : design.dots) {
        AddDent(stamp, {dot}, 0.24f, kStamp, 0.008f);
    }
    Entity& shape = root.AddChild("shape");
    AddUpright(shape, Slab(design.outline).Build(), SugarMaterial());
    AddUpright(shape, stamp.Build());
    return shape;
}

OuterPiece& AddPiece(Entity& root, const Fragment& fragment) {
    MeshBuilder::Points edge;
    for (const Vec2& point : fragment.edge) {
        // Half the thickness down, with a tube of that same radius, so the rounded rim meets both
        // the top and the underside.
        edge.push_back(OnGround(point) - kUp * (kCandyThickness / 2));
    }
    Entity& entity = root.AddChild("piece");
    Entity& model = AddUpright(entity, Slab(fragment.outline).Sides(8).Tube(edge, kCandyThickness / 2, kWhite).Build(),
                               SugarMaterial());
    ParticleEmitter& crumbs =
        Effects::AddShards(model, kCaramel, {.position = OnGround(fragment.outwards) * 1.8f, .scale = 0.55f});
    // Outwards in the candy's plane and up towards -z: a piece facing (1, 0) gets (1, 0, -0.36).
    auto& piece = entity.Add<OuterPiece>(Vec3{fragment.outwards, -kPieceRise});
    piece.onBreak.Subscribe(&crumbs, &ParticleEmitter::Play);
    return piece;
}

/// The part of a line from the middle that stays a little inside `outline`.
float ReachWithin(const Line& outline, Vec2 heading) {
    // Samples eight points on each side and takes the nearest within about 8 degrees of `heading`.
    // If none is that close, the reach stays at the design radius.
    float reach = kDesignRadius;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (int step = 0; step < 8; ++step) {
            const Vec2 point = Lerp(outline[i], outline[(i + 1) % outline.size()], static_cast<float>(step) / 8);
            if (glm::dot(Normalized(point), heading) > 0.99f) {
                reach = std::min(reach, Length(point));
            }
        }
    }
    return reach;
}

Entity& AddCracks(Entity& root, const Design& design) {
    constexpr int kBends = 4;
    RandomStream chance;
    MeshBuilder mesh;
    for (int i = 0; i < kCracks; ++i) {
        // Each crack has a seventh of the turn and strays over at most the first half of it, so
        // neighbours stay at least 25 degrees apart.
        const float angle = kTau * (static_cast<float>(i) + chance.Range(0.0f, 0.5f)) / kCracks;
        const Vec2 heading = OnUnitCircle(angle);
        const float reach = ReachWithin(design.outline, heading);
        Vec2 from{};
        for (int bend = 1; bend <= kBends; ++bend) {
            const float along = static_cast<float>(bend) / kBends;
            // Bends fall on alternate sides by 4 to 11 percent of the reach; the last has no
            // offset, so the crack ends on its heading.
            const float aside = bend == kBends ? 0 : chance.Range(0.04f, 0.11f) * (bend % 2 == 0 ? reach : -reach);
            const Vec2 to = heading * reach * along + Vec2{-heading.y, heading.x} * aside;
            // Narrows towards the tip: 0.14, 0.11, 0.08, then 0.05. The height of 0.03 puts cracks
            // above the stamped strokes.
            AddDent(mesh, {from, to}, Lerp(0.17f, 0.05f, along), kBurntSugar, 0.03f);
            from = to;
        }
    }
    Entity& cracks = AddUpright(root, mesh.Build());
    cracks.SetName("cracks");
    Effects::AddShards(cracks, kCaramel, {.position = kUp * 0.3f, .scale = 0.8f, .play = true});
    cracks.SetActive(false);
    return cracks;
}

}

Honeycomb& BuildCandy(Entity& root, const Design& design) {
    root.SetName("candy");
    std::vector<HoneycombOuterPieces> groups(static_cast<std::size_t>(design.groups));
    const std::vector<Fragment> fragments = Fracture(design.outline, design.groups * kPiecesInGroup);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        // Fragments come in order around the candy, so each group is one unbroken stretch: with
        // three groups, fragments 3 to 5 form group 1. `Fracture` returns exactly three per group,
        // which keeps the index in range.
        groups[i / kPiecesInGroup].Pieces.emplace_back(AddPiece(root, fragments[i]));
    }
    return root.Add<Honeycomb>({.shape = AddShape(root, design),
                                .shapeOutline = design.outline,
                                .needle = AddNeedle(root),
                                .outerPieces = std::move(groups),
                                .cracks = AddCracks(root, design)});
}

}
