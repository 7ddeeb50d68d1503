/*
 * Gathers props and merges them into fewer meshes. Place notes a prop, reserves its ground and
 * queues its shadow and lamps; Finish then sorts the props into grid cells, builds a fine and a
 * coarse mesh for each cell, and adds the loose shapes, shadows, pools of light and halos. What is
 * added after Finish is not shown. IsFree knows just what has been placed or kept clear so far, so
 * place fixed things before scattering others.
 */
#include "content/scenery/Stage.h"

#include "content/scenery/Halos.h"
#include "content/ui/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

#include <map>

namespace Scenery {

namespace {

constexpr float kChunkSize = 14;
constexpr float kDecalLift = 0.02f;
/// The soft dot fades well inside its square.
constexpr float kShadowSpread = 3.1f;
constexpr float kPoolBrightness = 0.22f;
/// Added to moonlit ground, a lamp's own colour would come out white.
constexpr Color kPoolWarmth{1, 0.82f, 0.45f};

}

Stage::Stage(Entity& parent, const Setup& setup)
    : _setup(setup), _root(parent.AddChild("Scenery")), _chance(setup.seed) {}

void Stage::Place(const Prop& prop, const Spot& spot) {
    _placed.push_back({prop.mesh, prop.coarse, spot});
    // A zero footprint means neither reserved ground nor a shadow, whatever the prop's shadow
    // value.
    if (!IsZero(prop.footprint)) {
        KeepClear(spot.position, std::max(prop.footprint.x, prop.footprint.y) * spot.scale);
        AddShadow(spot, prop.footprint, prop.shadow);
    }
    for (const Lamp& lamp : prop.lamps) {
        const Vec3 position = spot.ToPose().Matrix() * Vec4{lamp.position, 1};
        AddLamp({position, lamp.color, lamp.halo * spot.scale, lamp.pool * spot.scale}, spot.position.y);
    }
}

void Stage::AddShadow(const Spot& spot, Vec2 footprint, float darkness) {
    if (darkness > 0) {
        Pose pose = spot.ToPose();
        pose.position.y += kDecalLift;
        // The footprint goes in unscaled, as the pose already carries the spot's scale.
        _shadows.Quad(footprint * kShadowSpread, Palette::kInk.WithAlpha(darkness), pose);
    }
}

void Stage::AddLamp(const Lamp& lamp, float groundHeight) {
    if (!_setup.lampsLit) {
        return;
    }
    _lamps.push_back(lamp);
    if (lamp.pool > 0) {
        _pools.Quad(Vec2{2 * lamp.pool}, (lamp.color * kPoolWarmth).WithAlpha(kPoolBrightness),
                    {Flat(lamp.position) + kUp * (groundHeight + kDecalLift)});
    }
}

bool Stage::IsFree(Vec3 center, float radius) const {
    const Vec2 point = GroundPoint(center);
    const Rect square{point - radius, point + radius};
    return std::ranges::none_of(_clearings, [&](const Rect& area) { return area.Overlaps(square); }) &&
           std::ranges::none_of(_taken, [&](const Circle& other) {
               // Circles that just touch are free: radii 1 and 2 at a distance of 3 compare 9 < 9.
               return LengthSquared(other.center - point) < (other.radius + radius) * (other.radius + radius);
           });
}

void Stage::Finish() {
    std::map<std::array<int, 3>, std::vector<const Placed*>> chunks;
    for (const Placed& placed : _placed) {
        // Half a cell is added in height so that ground level lies mid-cell: heights from -7 up to
        // 7 share one, and a slight dip does not split a chunk. The floor matters below zero,
        // where x = -1 must fall in cell -1, not 0.
        const glm::ivec3 cell{glm::floor(placed.spot.position / kChunkSize + kUp * 0.5f)};
        chunks[{cell.x, cell.y, cell.z}].push_back(&placed);
    }
    for (const auto& [cell, props] : chunks) {
        AddChunk(props);
    }
    if (_shapes.TriangleCount() > 0) {
        _root.AddChild("Shapes").Add<MeshRenderer>({.mesh = _shapes.Build()});
    }
    AddDecals("Shadows", _shadows, false);
    AddDecals("Lamplight", _pools, true);
    if (!_lamps.empty()) {
        _root.AddChild("Halos").Add<Halos>(std::move(_lamps));
    }
}

void Stage::AddChunk(const std::vector<const Placed*>& props) {
    Vec3 center;
    for (const Placed* placed : props) {
        center += placed->spot.position / static_cast<float>(props.size());
    }
    MeshBuilder fine, coarse;
    for (const Placed* placed : props) {
        Pose pose = placed->spot.ToPose();
        // The chunk's entity stands at the centre, so taking it off here keeps the props where
        // they were placed.
        pose.position -= center;
        fine.Append(placed->mesh, pose, placed->spot.tint);
        // A prop without a coarse mesh drops out at a distance; if a whole chunk has none, its
        // coarse level is null.
        if (placed->coarse) {
            coarse.Append(placed->coarse, pose, placed->spot.tint);
        }
    }
    auto& chunk = _root.AddChild("Chunk", {center}).Add<MeshRenderer>({});
    chunk.SetMesh(fine.Build(), {{coarse.TriangleCount() > 0 ? coarse.Build() : nullptr, _setup.coarseFrom}});
}

void Stage::AddDecals(std::string name, const MeshBuilder& quads, bool brightens) {
    if (quads.TriangleCount() > 0) {
        _root.AddChild(std::move(name))
            .Add<MeshRenderer>({.mesh = quads.Build(),
                                .material = {.texture = Sprite::SoftDot().SceneTexture(),
                                             .blend = brightens ? Blend::Additive : Blend::Transparent,
                                             .unlit = true,
                                             .order = brightens ? -3 : -2,
                                             .decal = true}});
    }
}

}
