#include "engine/render/DrawList.h"

namespace {

bool Same(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}

void DrawList::Clear() {
    _vertices.clear();
    _items.clear();
    _clip.reset();
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    if (_items.empty() || _items.back().model || _items.back().texture != texture || !Same(_items.back().clip, _clip)) {
        _items.push_back({.clip = _clip, .texture = texture, .firstVertex = _vertices.size()});
    }
    _items.back().vertexCount += vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    const Pixel pixel = color;
    const Vertex a{corners[0], uv.min, pixel}, b{corners[1], {uv.min.x, uv.max.y}, pixel};
    const Vertex c{corners[2], uv.max, pixel}, d{corners[3], {uv.max.x, uv.min.y}, pixel};
    AddTriangles(texture, std::array{a, b, c, a, c, d});
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
    AddQuad(texture, {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}}, uv, color);
}

void DrawList::AddModel(const Entity& root, Vec2 origin, float scale, float alpha) {
    _items.push_back({.clip = _clip, .model = &root, .modelOrigin = origin, .modelScale = scale, .modelAlpha = alpha});
}
