/*
 * Builds the ground of a scene: a plain out to the horizon with patches of other tones, a sandy
 * path, or a patchwork of fields. Each function gathers its shapes in one `MeshBuilder` and ends
 * in `Show`, which hangs them under the stage's root as a single child. Random values come from
 * the stage's own stream, so one draw more or less changes what later calls get. A path, and a
 * meadow with a hole, also mark ground to keep clear, which affects just the scattering done after
 * them.
 */
#include "content/scenery/Ground.h"

#include "content/scenery/Layout.h"
#include "content/scenery/Plants.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace Scenery {

namespace {

constexpr float kHorizonDistance = 450;
// Layers, by their depth below the floor.
constexpr float kMeadowDepth = 0.04f, kPatchDepth = 0.028f, kVergeDepth = 0.016f, kPathDepth = 0.006f;

void Show(Stage& stage, std::string name, const MeshBuilder& mesh) {
    stage.Root().AddChild(std::move(name)).Add<MeshRenderer>({.mesh = mesh.Build()});
}

void AddRect(MeshBuilder& mesh, const Rect& area, float height, Color color) {
    mesh.Quad(area.Size(), color, {OnGround(area.Center()) + kUp * height});
}

/// Round `area`, wandering between half of `margin` and all of it outside.
MeshBuilder::Outline WavyOutline(const Rect& area, float margin) {
    constexpr float kSpacing = 1.1f;
    const std::array<Vec2, 4> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    MeshBuilder::Outline outline;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2& from = corners[side];
        const Vec2& to = corners[(side + 1) % corners.size()];
        const Vec2 way = Normalized(to - from);
        const int steps = StepsBetween(OnGround(from), OnGround(to), kSpacing);
        // Both ends of a side are included, so each corner gives two points, one pushed out from
        // either side, and the outline cuts across between them.
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = Lerp(from, to, static_cast<float>(step) / steps);
            // The two sines add up to between -2 and 2, so the factor below stays between 0.5 and
            // 1. The wave depends on the position alone, so two outlines of one area bend alike,
            // and the one with the smaller margin stays inside the other.
            const float wave = std::sin(point.x * 1.1f + point.y * 0.9f) + std::sin(point.x * 0.5f - point.y * 0.43f);
            // This points outwards because of the order of the corners: along the first side, (1,
            // 0) becomes (0, -1). Listed the other way round, they would put the edge inside the
            // area.
            outline.push_back(point + Vec2{way.y, -way.x} * margin * (0.75f + 0.125f * wave));
        }
    }
    return outline;
}

}

void AddMeadow(Stage& stage, const Meadow& meadow) {
    constexpr float kPatchSpacing = 8;
    const Vec2 center = GroundPoint(meadow.center);
    const Rect all{center - kHorizonDistance, center + kHorizonDistance};
    const float height = meadow.center.y - kMeadowDepth;
    MeshBuilder mesh;
    if (const auto& hole = meadow.hole) {
        // Two strips span the full width on either side of the hole, and the next two fill what is
        // left beside it.
        AddRect(mesh, {all.min, {all.max.x, hole->min.y}}, height, meadow.color);
        AddRect(mesh, {{all.min.x, hole->max.y}, all.max}, height, meadow.color);
        // The sides reach over the other two, or a crack would show where they meet.
        const float from = hole->min.y - 1, to = hole->max.y + 1;
        AddRect(mesh, {{all.min.x, from}, {hole->min.x, to}}, height, meadow.color);
        AddRect(mesh, {{hole->max.x, from}, {all.max.x, to}}, height, meadow.color);
        stage.KeepClear(*hole);
    } else {
        AddRect(mesh, all, height, meadow.color);
    }

    // One to each cell of a grid, so that no two overlap and flicker.
    RandomStream& chance = stage.Chance();
    const std::array tones{meadow.color * Color{0.93f, 0.96f, 0.99f}, Lerp(meadow.color, kWhite, 0.06f),
                           meadow.color * Color{1.04f, 1.03f, 1.02f}};
    // Cut down, not rounded: 60 / 8 gives 7, so rows and columns run from -7 to 7.
    const int reach = static_cast<int>(meadow.patchRadius / kPatchSpacing);
    mesh.Sides(14);
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const float radius = chance.Range(0.22f, 0.46f) * kPatchSpacing;
            // Every other row is shifted by half a cell. Comparing with 0 also works for negative
            // rows, where an odd one leaves -1.
            const Vec2 cell{column + (row % 2 == 0 ? 0.5f : 0), row};
            // A patch strays by at most 4 less its radius, so it stays in its cell: with a radius
            // of 3.2 it may move 0.8. The largest radius is 3.68, so the room is never negative.
            const Vec2 at = center + cell * kPatchSpacing + chance.InsideUnitCircle() * (kPatchSpacing / 2 - radius);
            if (Distance(at, center) < meadow.patchRadius &&
                !(meadow.hole && meadow.hole->Overlaps({at - radius, at + radius}))) {
                const Vec3 position{at.x, meadow.center.y - kPatchDepth, at.y};
                mesh.Disc(radius, chance.Pick(tones), {position, {0, chance.Range(0.0f, 180.0f), 0}, {1, 1, 0.7f}});
            }
        }
    }
    Show(stage, "Meadow", mesh);
}

void AddPath(Stage& stage, const Path& path) {
    constexpr float kAreaPerPebble = 7;
    MeshBuilder mesh;
    mesh.Polygon(WavyOutline(path.area, 0.9f), path.color * Color{0.93f, 0.9f, 0.84f},
                 {kUp * (path.height - kVergeDepth)});
    mesh.Polygon(WavyOutline(path.area, 0.45f), path.color, {kUp * (path.height - kPathDepth)}).Sides(6);
    RandomStream& chance = stage.Chance();
    const Vec2 size = path.area.Size();
    // A path of 10 by 20 gives 200 / 7, so 29 pebbles. The cap takes hold at about 1120 square
    // units.
    const int pebbles = std::min(RoundToInt(size.x * size.y / kAreaPerPebble), 160);
    for (int i = 0; i < pebbles; ++i) {
        // x is free, but z moves on by an equal slice for each pebble, so they reach from end to
        // end without clumping.
        const Vec2 at = path.area.min + size * Vec2{chance.Value(), (i + 0.5f) / pebbles};
        mesh.Disc(chance.Range(0.08f, 0.26f), i % 3 == 0 ? Lerp(path.color, kWhite, 0.3f) : path.color.Shaded(0.94f),
                  {{at.x, path.height, at.y}, {}, {1.4f, 1, 1}});
    }
    Show(stage, "Path", mesh);
    // The sand wanders up to 0.45 outside the area, which this covers. The darker verge goes out
    // to 0.9, so plants may stand on its rim.
    stage.KeepClear(Grown(path.area, 0.5f));
}

void AddPatchwork(Stage& stage, const Patchwork& patchwork) {
    constexpr std::array kCrops{Color::Hex(0x8BD955), Color::Hex(0x6CC44E), Color::Hex(0xB5E267), Color::Hex(0xF6D766),
                                Color::Hex(0x7BD14B), Color::Hex(0xD2A067), Color::Hex(0xE9E57C), Color::Hex(0x9BDD6E)};
    constexpr float kHedgeWidth = 0.06f, kCopseReach = 7;
    RandomStream& chance = stage.Chance();
    const float size = patchwork.fieldSize, half = patchwork.fields / 2.0f;
    const std::array trees{Tree().coarse, Tree(Foliage::Lime).coarse, Tree(Foliage::Autumn).coarse};
    MeshBuilder mesh;
    // Fields fill 94% of their cells, and this sheet below shows through the gaps as hedges, 0.84
    // wide for a field size of 14.
    mesh.Quad(Vec2{2 * kHorizonDistance}, Colors::kLeaf, {patchwork.center - kUp * 0.3f});
    mesh.At({patchwork.center, {0, 24, 0}}, [&] {
        for (int row = 0; row < patchwork.fields; ++row) {
            // One shift for a whole row: the hedges of neighbouring rows don't line up, yet the
            // fields within a row keep their spacing.
            const float shift = chance.Range(-0.5f, 0.5f);
            for (int column = 0; column < patchwork.fields; ++column) {
                const Vec3 cell{column + 0.5f - half + shift, 0, row + 0.5f - half};
                const Color crop = chance.Pick(kCrops);
                mesh.Checker(Vec2{size * (1 - kHedgeWidth)}, chance.Chance(0.45f) ? 7 : 1, 1, crop, crop.Shaded(0.92f),
                             {cell * size, {0, chance.Chance(0.5f) ? 90.0f : 0, 0}});
                // `cell` counts fields, not world units, so with a field size of 14 copses reach
                // out to 98 from the centre.
                if (Length(cell) < kCopseReach && chance.Chance(0.4f)) {
                    // Half a cell along z is the border with the next row, so the tree stands in a
                    // hedge and not in the crop.
                    const Vec3 hedge = cell + Vec3{chance.Range(-0.5f, 0.5f), 0, 0.5f};
                    mesh.Append(chance.Pick(trees), {hedge * size, {}, Vec3{size * chance.Range(0.04f, 0.06f)}});
                }
            }
        }
    });
    Show(stage, "Patchwork", mesh);
}

}
