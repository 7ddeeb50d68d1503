/*
 * Bakes solids into a Detour navigation mesh of a single tile. Bake asks Packed for the tile's
 * bytes, which come from an earlier equal request or from a new Baker, and then gives the mesh a
 * copy of them. A Baker is used once, in the order Rasterize, Polygonize, Pack, since each step
 * reads what the one before left in its members. Having nothing to walk on is no error: it travels
 * as empty bytes and ends as a null mesh.
 */
#include "engine/navigation/Baking.h"

#include "engine/core/System.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Navigation {
namespace {

constexpr float kCellHeight = 0.05f;
// In cells.
constexpr float kOutlineError = 1.3f;
constexpr int kLongestEdge = 120;
// An area in cells: separate regions smaller than 64 cells are dropped.
constexpr int kSmallestIsland = 8 * 8;
// Also an area: regions below 400 cells are merged into a neighbour where possible.
constexpr int kSmallestRegion = 20 * 20;
constexpr float kHeightSampleSpacing = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's steps fail only for want of memory or of room in its indices.
void Require(bool succeeded) {
    if (!succeeded) {
        throw std::length_error("A NavMesh is too large for its cell size");
    }
}

/// Turns solids into columns of cells, the columns into regions, and those into polygons.
class Baker {
public:
    explicit Baker(const NavMesh::Setup& setup)
        : _setup(setup), _headroom(RoundToInt(setup.agentHeight / kCellHeight)),
          _climb(RoundToInt(setup.stepHeight / kCellHeight)) {}

    void Rasterize(const std::vector<Surface>& solids) {
        // The box starts inside out, so the first corner replaces both ends.
        Vec3 min{std::numeric_limits<float>::max()};
        Vec3 max = -min;
        for (const Surface& solid : solids) {
            for (const Vec3& corner : solid) {
                min = glm::min(min, corner);
                // The extra cell on top gives thickness to the box of a flat floor, whose corners
                // all share one height.
                max = glm::max(max, corner + kUp * kCellHeight);
            }
        }
        _columns = MakeColumns(min, max);
        for (const Surface& solid : solids) {
            // Both heightfields have the same bounds and cell sizes, so cell indices and span
            // heights carry over unchanged.
            AddFilled(*RasterizeAlone(solid, min, max));
        }
        // Needs the merged columns, as it lets a low step count as walkable from the walkable span
        // below it. Such a step may lack room above, so the headroom filter has to come second.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, *_columns);
        rcFilterWalkableLowHeightSpans(&_context, _headroom, *_columns);
    }

    void Polygonize() {
        // This and the outlines are only needed in between; Pack works from _polygons and
        // _heights.
        const Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        Require(rcBuildCompactHeightfield(&_context, _headroom, _climb, *_columns, *open));
        // Paths are planned for a point, so the walkable area shrinks by the agent's radius: 0.4
        // with cells of 0.1 takes off 4 cells along each edge.
        Require(rcErodeWalkableArea(&_context, RoundToInt(_setup.agentRadius / _setup.cellSize), *open));
        // rcBuildRegions grows its regions over this field, so it must exist first, and it must
        // follow the erosion to measure from the new edges.
        Require(rcBuildDistanceField(&_context, *open));
        Require(rcBuildRegions(&_context, *open, 0, kSmallestIsland, kSmallestRegion));
        Require(rcBuildContours(&_context, *open, kOutlineError, kLongestEdge, *outlines));
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        // The sample spacing is passed in world units, hence the product with the cell size; the
        // heights may be off by about one cell height.
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *open, kHeightSampleSpacing * _setup.cellSize, kCellHeight,
                                      *_heights));
    }

    /// Detour's data for one tile; empty when there is nothing to walk on.
    std::vector<unsigned char> Pack() {
        // dtCreateNavMeshData refuses a mesh without polygons, which Require would report as one
        // that is too large.
        if (_polygons->npolys == 0) {
            return {};
        }
        // Detour's queries pass over polygons without a flag.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);

        // Fields not set below stay zero: no off-mesh connections, and a tile at place (0, 0).
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _heights->meshes;
        params.detailVerts = _heights->verts;
        params.detailVertsCount = _heights->nverts;
        params.detailTris = _heights->tris;
        params.detailTriCount = _heights->ntris;
        // These three are in world units, unlike _headroom and _climb.
        params.walkableHeight = _setup.agentHeight;
        params.walkableRadius = _setup.agentRadius;
        params.walkableClimb = _setup.stepHeight;
        // Polygon corners are stored as whole cells; Detour needs both cell sizes and the bounds
        // to turn them back into positions.
        params.cs = _setup.cellSize;
        params.ch = kCellHeight;
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        std::vector<unsigned char> packed(data, data + size);
        // Detour allocated the block, so it must go back through dtFree.
        dtFree(data);
        return packed;
    }

private:
    Owned<rcHeightfield> MakeColumns(Vec3 min, Vec3 max) {
        int width = 0, depth = 0;
        // Recast reads three floats from each pointer, relying on x, y and z lying next to each
        // other.
        rcCalcGridSize(&min.x, &max.x, _setup.cellSize, &width, &depth);
        Owned<rcHeightfield> columns{rcAllocHeightfield(), rcFreeHeightField};
        Require(rcCreateHeightfield(&_context, *columns, width, depth, &min.x, &max.x, _setup.cellSize, kCellHeight));
        return columns;
    }

    Owned<rcHeightfield> RasterizeAlone(const Surface& solid, Vec3 min, Vec3 max) {
        Owned<rcHeightfield> columns = MakeColumns(min, max);
        // The y of a unit normal is the cosine of the slope: 1 for a floor, 0 for a wall. A
        // maxSlope of 45 asks for about 0.707.
        const float leastRise = std::cos(Radians(_setup.maxSlope));
        // Each three corners form one triangle, so a solid's size must be a multiple of three.
        for (std::size_t i = 0; i < solid.size(); i += 3) {
            // The winding decides which side is up: (0,0,0), (0,0,1), (1,0,0) gives a normal of
            // +y, and the reverse order gives -y, which is not walkable. A triangle without area
            // has a zero normal and is not walkable at slopes below 90.
            const Vec3 normal = Normalized(glm::cross(solid[i + 1] - solid[i], solid[i + 2] - solid[i]));
            Require(rcRasterizeTriangle(&_context, &solid[i].x, &solid[i + 1].x, &solid[i + 2].x,
                                        normal.y >= leastRise ? RC_WALKABLE_AREA : RC_NULL_AREA, *columns, 1));
        }
        return columns;
    }

    /// Recast knows only surfaces, and would find room to walk inside a tall solid.
    void AddFilled(const rcHeightfield& solid) {
        for (int cell = 0; cell < solid.width * solid.height; ++cell) {
            // Spans are linked from the bottom up; a cell that the solid does not cover has none.
            if (const rcSpan* bottom = solid.spans[cell]) {
                const rcSpan* top = bottom;
                while (top->next) {
                    top = top->next;
                }
                // One span from the lowest bottom to the highest top replaces them all, and so
                // also closes a gap within a single solid, such as the opening of an arch. Only
                // the top's area counts.
                Require(rcAddSpan(&_context, *_columns, cell % solid.width, cell / solid.width, bottom->smin, top->smax,
                                  top->area, 1));
            }
        }
    }

    // Held by reference, so the setup must outlive the baker.
    const NavMesh::Setup& _setup;
    // Heights divided by kCellHeight and rounded: an agent 1.8 tall needs 36 cells.
    int _headroom, _climb; ///< in cells
    // `false` turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _columns{nullptr, rcFreeHeightField};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// What has been baked in this launch, by what from: a round's floor is the same each time it is played.
struct Baked final : System {
    struct Entry {
        std::vector<Surface> solids;
        NavMesh::Setup setup;
        std::vector<unsigned char> data;
    };
    std::vector<Entry> entries;
};

// The result points into `entries`, and a later call that adds an entry may move it, so it must be
// used before then.
const std::vector<unsigned char>& Packed(const std::vector<Surface>& solids, const NavMesh::Setup& setup) {
    std::vector<Baked::Entry>& entries = System::Get<Baked>().entries;
    // Compares contents, with the small setup first. The same solids in another order count as a
    // different floor.
    const auto found = std::ranges::find_if(
        entries, [&](const Baked::Entry& entry) { return entry.setup == setup && entry.solids == solids; });
    if (found != entries.end()) {
        return found->data;
    }
    Baker baker(setup);
    baker.Rasterize(solids);
    baker.Polygonize();
    // An empty result is stored as well, so a floor with nothing to walk on is not baked again. If
    // a step throws, nothing is stored.
    return entries.emplace_back(Baked::Entry{solids, setup, baker.Pack()}).data;
}

}

MeshPtr Bake(const std::vector<Surface>& solids, const NavMesh::Setup& setup) {
    // Without a corner the bounds in Rasterize would stay inside out.
    if (solids.empty()) {
        return nullptr;
    }
    const std::vector<unsigned char>& packed = Packed(solids, setup);
    if (packed.empty()) {
        return nullptr;
    }
    // The mesh takes its own copy, which it frees.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(packed.size()), DT_ALLOC_PERM));
    if (!data) {
        throw std::bad_alloc();
    }
    // Detour writes the links between polygons into a tile's data, so meshes of the same floor
    // cannot share the stored bytes.
    std::memcpy(data, packed.data(), packed.size());
    MeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        throw std::bad_alloc();
    }
    // DT_TILE_FREE_DATA hands `data` to the mesh only when init succeeds; after a failure it still
    // has to be freed here.
    if (dtStatusFailed(mesh->init(data, static_cast<int>(packed.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::logic_error("Detour refused a mesh that it had packed");
    }
    return mesh;
}

}
