#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Coloured triangles that never change, shared as a `MeshPtr`; `MeshBuilder` makes them. A triangle's corners run
/// clockwise when seen from its front. A mesh is sent to the graphics card when first drawn.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Pixel color = kWhite;
        /// From 0, lit as usual, to 1, in its own colour whatever the light.
        float glow = 0;
    };

    /// A vertex as it is kept and sent to the graphics card: 28 bytes rather than 40, with the normal and the glow
    /// to a byte each. Meshes and their copies on the card are the larger part of what the game holds.
    struct SentVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        std::array<std::int8_t, 3> normal;
        std::uint8_t glow;

        static SentVertex From(const Vertex& vertex);
        Vertex Unpacked() const;
    };
    static_assert(sizeof(SentVertex) == 28);

    /// A run of triangles that is culled as one, so that a whole stage may be a single mesh.
    struct Section {
        std::uint32_t firstIndex = 0, indexCount = 0;
        Bounds bounds;
    };

    /// Throws `std::invalid_argument` unless the indices make whole triangles of these vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// A copy, for making other meshes of this one.
    std::vector<Vertex> CopyVertices() const;
    Vertex VertexAt(std::size_t index) const { return _vertices.at(index).Unpacked(); }
    std::span<const SentVertex> SentVertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Section> Sections() const { return _sections; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    const Bounds& GetBounds() const { return _bounds; }

private:
    std::vector<SentVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Section> _sections;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;
