/*
 * Packs vertices into their small form and cuts the index list into sections with bounds of their
 * own. The constructor checks the indices before anything reads a vertex through them, then
 * derives sections and total bounds once, as the mesh does not change afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

// A multiple of three, so that no triangle is split between sections. 1000 triangles make three
// sections of 256 and one of 232.
constexpr std::size_t kIndicesPerSection = 3 * 256;
constexpr float kSignedByte = 127, kByte = 255;

}

Mesh::SentVertex Mesh::SentVertex::From(const Vertex& vertex) {
    // Clamped first, so that the result stays within -127 to 127 and fits its byte.
    const glm::ivec3 normal = glm::round(glm::clamp(vertex.normal, -1.0f, 1.0f) * kSignedByte);
    return {
        vertex.position,
        vertex.uv,
        vertex.color,
        {static_cast<std::int8_t>(normal.x), static_cast<std::int8_t>(normal.y), static_cast<std::int8_t>(normal.z)},
        static_cast<std::uint8_t>(std::lround(std::clamp(vertex.glow, 0.0f, 1.0f) * kByte))};
}

Mesh::Vertex Mesh::SentVertex::Unpacked() const {
    // 0 and 1 come back exactly, other values rounded: a glow of 0.5 is kept as 128 and returns as
    // 0.502.
    return {position, Vec3{normal[0], normal[1], normal[2]} / kSignedByte, uv, color, static_cast<float>(glow) / kByte};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) : _indices(std::move(indices)) {
    // The emptiness test has to come first, because an empty range has no maximum.
    if (_indices.size() % 3 != 0 || (!_indices.empty() && std::ranges::max(_indices) >= vertices.size())) {
        throw std::invalid_argument("A mesh's indices do not make triangles of its vertices");
    }
    _vertices.reserve(vertices.size());
    std::ranges::transform(vertices, std::back_inserter(_vertices), &SentVertex::From);
    for (std::size_t first = 0; first < _indices.size(); first += kIndicesPerSection) {
        const auto run = Indices().subspan(first, std::min(kIndicesPerSection, _indices.size() - first));
        // Starts from a real corner, since an empty box at the origin would stretch the bounds.
        // Vertices that no triangle uses do not count.
        Bounds bounds{_vertices[run[0]].position, _vertices[run[0]].position};
        for (const std::uint32_t index : run) {
            bounds = {glm::min(bounds.min, _vertices[index].position), glm::max(bounds.max, _vertices[index].position)};
        }
        _sections.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(run.size()), bounds});
        _bounds = first == 0 ? bounds : Bounds{glm::min(_bounds.min, bounds.min), glm::max(_bounds.max, bounds.max)};
    }
}

std::vector<Mesh::Vertex> Mesh::CopyVertices() const {
    std::vector<Vertex> vertices;
    vertices.reserve(_vertices.size());
    std::ranges::transform(_vertices, std::back_inserter(vertices), &SentVertex::Unpacked);
    return vertices;
}
