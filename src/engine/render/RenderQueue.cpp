/*
 * Collects draw commands for one view and returns them in drawing order. `Begin` comes first, as
 * culling and depth rely on its view. Meshes are culled whole and then by section, while batches
 * are opened empty and filled vertex by vertex. The pointers from `Sorted` are good only until the
 * next `Begin`.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Geometry.h"

#include <array>
#include <tuple>

namespace {

/// The six sides of a view, in the space that `toClip` starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        // A point is inside when each clip coordinate lies between -w and w, so each plane is the
        // w row plus or minus another row.
        const Mat4 rows = glm::transpose(toClip);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    bool Touches(const Bounds& bounds) const {
        const Vec4 center{bounds.Center(), 1};
        const Vec3 reach = bounds.Size() / 2.0f;
        // `reach` against the plane's absolute normal gives the most that any corner gains over
        // the centre. Only a box wholly behind one plane is rejected, so some just outside a
        // corner of the view pass.
        return std::ranges::all_of(
            _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), reach) >= 0; });
    }

private:
    std::array<Vec4, 6> _planes;
};

}

void RenderQueue::Begin(const View& view) {
    _view = view;
    _commands.clear();
    _vertices.clear();
}

bool RenderQueue::Sees(const Bounds& bounds, const Mat4& world) const {
    return Frustum(_view.projection * world).Touches(bounds);
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& world) {
    const Frustum frustum(_view.projection * world);
    if (material.tint.a <= 0 || !frustum.Touches(mesh.GetBounds())) {
        return;
    }
    float depth = _view.DepthOf(world * Vec4{mesh.GetBounds().Center(), 1});
    if (!material.IsBlended()) {
        // By its far side, so that the ground comes after what stands on it and hidden pixels are never shaded.
        depth += Length(mesh.GetBounds().Size()) / 2 * LargestScale(world);
    }
    bool continues = false;
    for (const Mesh::Section& section : mesh.Sections()) {
        const bool seen = frustum.Touches(section.bounds);
        // Neighbouring visible sections share a command: seen, seen, hidden, seen makes two.
        if (seen && !continues) {
            _commands.push_back({&mesh, material, world, section.firstIndex, 0, depth});
        }
        if (seen) {
            _commands.back().count += section.indexCount;
        }
        continues = seen;
    }
}

void RenderQueue::BeginBatch(const Material& material, Vec3 center) {
    _commands.push_back({.material = material, .first = _vertices.size(), .depth = _view.DepthOf(center)});
}

void RenderQueue::AddVertex(const Mesh::Vertex& vertex) {
    _vertices.push_back(Mesh::SentVertex::From(vertex));
    // Counts towards the latest command, so a batch must be filled before anything else is queued.
    ++_commands.back().count;
}

void RenderQueue::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    const Pixel pixel = color;
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}}) {
        // Maps 0 to 1 onto -1 to 1, so `right` and `up` are half the quad's width and height.
        AddVertex({center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), -_view.forward, uv, pixel});
    }
}

std::span<const RenderQueue::Command* const> RenderQueue::Sorted() {
    _sorted.clear();
    for (const Command& command : _commands) {
        // A depth that is not a number would break the ordering that the sort relies on.
        if (command.count > 0 && std::isfinite(command.depth)) {
            _sorted.push_back(&command);
        }
    }
    std::ranges::sort(_sorted, {}, [](const Command* command) {
        const bool blended = command->material.IsBlended();
        // Opaque commands go first, near to far; blended ones follow by `order`, then far to near.
        // The address settles ties, as the sort is not stable.
        return std::tuple{blended, blended ? command->material.order : 0, blended ? -command->depth : command->depth,
                          command};
    });
    return _sorted;
}
