#include "engine/render/Mesh.h"

#include <stdexcept>

namespace {

constexpr std::size_t kIndicesPerSection = 3 * 256;

}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.size() % 3 != 0 || (!_indices.empty() && std::ranges::max(_indices) >= _vertices.size())) {
        throw std::invalid_argument("A mesh's indices do not make triangles of its vertices");
    }
    for (std::size_t first = 0; first < _indices.size(); first += kIndicesPerSection) {
        const auto run = Indices().subspan(first, std::min(kIndicesPerSection, _indices.size() - first));
        Bounds bounds{_vertices[run[0]].position, _vertices[run[0]].position};
        for (const std::uint32_t index : run) {
            bounds = {glm::min(bounds.min, _vertices[index].position), glm::max(bounds.max, _vertices[index].position)};
        }
        _sections.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(run.size()), bounds});
        _bounds = first == 0 ? bounds : Bounds{glm::min(_bounds.min, bounds.min), glm::max(_bounds.max, bounds.max)};
    }
}
