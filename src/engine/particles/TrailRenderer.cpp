/*
 * Each step ages the stored points, drops the expired ones and puts a head at the entity's draw
 * position; Submit then turns the points into a strip of quads facing the camera. Both work on one
 * list, oldest first, in which `joined` tells a continued stretch from the start of a new one.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Entity.h"

#include <array>

void TrailRenderer::SetColors(Color color, Color endColor) {
    _setup.color = color;
    _setup.endColor = endColor;
}

void TrailRenderer::OnAttach() {
    Visual::OnAttach();
    System::Get<ParticleSystem>().trails.Add(*this);
}

void TrailRenderer::Advance() {
    for (Point& point : _points) {
        point.age += Time::Delta();
    }
    std::erase_if(_points, [this](const Point& point) { return point.age >= _setup.seconds; });

    if (_setup.emitting) {
        const Point head{.position = GetEntity().DrawPosition(), .joined = _wasEmitting && !_points.empty()};
        // The newest point rides with the entity until it is far enough from the one before to be left behind.
        const std::size_t count = _points.size();
        // With a spacing of 0.1, a last point 0.04 from the one before is replaced by the head,
        // while at 0.12 it stays and the head is added. A last point that is not joined starts a
        // stretch and must stay: a joined head in its place would bridge the gap to the older
        // stretch.
        if (head.joined && count >= 2 && _points.back().joined &&
            Distance(_points[count - 1].position, _points[count - 2].position) < _setup.spacing) {
            _points.back() = head;
        } else {
            _points.push_back(head);
        }
    }
    _wasEmitting = _setup.emitting;
}

void TrailRenderer::Submit(RenderQueue& queue) const {
    if (_points.size() < 2) {
        return;
    }
    const View& view = queue.GetView();
    const auto edgesAt = [&](std::size_t index) {
        const Point& point = _points[index];
        // At either end of a stretch the point stands in for its missing neighbour, so the
        // direction comes from one side only.
        const Point& before = index > 0 && point.joined ? _points[index - 1] : point;
        const Point& after = index + 1 < _points.size() && _points[index + 1].joined ? _points[index + 1] : point;
        const Vec3 sight = view.orthographic ? view.forward : point.position - view.position;
        const float life = point.age / _setup.seconds;
        // Half the width goes to each side: from 0.2 down to 0, a point halfway through its life
        // lies 0.05 from either edge.
        const Vec3 side = Normalized(glm::cross(after.position - before.position, sight)) *
                          (Lerp(_setup.width, _setup.endWidth, life) / 2);
        const Pixel color = Lerp(_setup.color, _setup.endColor, life);
        return std::array{Mesh::Vertex{.position = point.position - side, .color = color},
                          Mesh::Vertex{.position = point.position + side, .color = color}};
    };

    queue.BeginBatch({.blend = _setup.blend, .unlit = true, .twoSided = true}, _points.back().position);
    auto from = edgesAt(0);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const auto to = edgesAt(i);
        if (_points[i].joined) {
            for (const Mesh::Vertex& vertex : {from[0], from[1], to[1], from[0], to[1], to[0]}) {
                queue.AddVertex(vertex);
            }
        }
        // Moves on even where no quad was drawn, so that the next stretch starts from its own
        // first point.
        from = to;
    }
}
