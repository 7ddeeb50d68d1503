#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <span>
#include <vector>

/// All that one view shows, culled and put in drawing order. Reused, it stops allocating.
class RenderQueue {
public:
    /// One draw call.
    struct Command {
        /// Null for loose triangles.
        const Mesh* mesh = nullptr;
        Material material;
        Mat4 world{1};
        /// A run of the mesh's indices, or of the loose vertices.
        std::size_t first = 0, count = 0;
        float depth = 0;
    };

    /// Empties the queue.
    void Begin(const View& view);
    const View& GetView() const { return _view; }

    /// Whether any of the box, placed by `world`, may be in view.
    bool Sees(const Bounds& bounds, const Mat4& world = Mat4{1}) const;

    /// The mesh must last until the queue is drawn. The sections that are out of view are left out.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& world);
    /// Starts a batch of loose triangles, in world space, that is sorted as if it were all at `center`.
    void BeginBatch(const Material& material, Vec3 center);
    /// Three to a triangle.
    void AddVertex(const Mesh::Vertex& vertex);
    /// A whole texture, reaching `right` and `up` from its centre.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);

    /// Opaque things near to far, then blended ones by their order and far to near. Good until the next change.
    std::span<const Command* const> Sorted();
    std::span<const Mesh::SentVertex> LooseVertices() const { return _vertices; }

private:
    View _view;
    std::vector<Command> _commands;
    std::vector<const Command*> _sorted;
    std::vector<Mesh::SentVertex> _vertices;
};
