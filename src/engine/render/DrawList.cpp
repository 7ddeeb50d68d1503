/*
 * Collects a frame's overlay as one vertex array and a list of items that refer to runs of it.
 * Clip and grey are state, stamped on items as they are opened. Order is drawing order, so new
 * triangles can join only the last item: textures A, B, A make three.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Screen.h"

namespace {

// Two missing clips are the same; a missing one differs from any rectangle.
bool Same(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

bool SpansScreen(const std::array<Vec2, 4>& corners) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = corners;
    return std::max({bottomLeft.x, topLeft.x, bottomLeft.y, bottomRight.y}) <= 0 &&
           std::min(topRight.x, bottomRight.x) >= Screen::Size().x &&
           std::min(topLeft.y, topRight.y) >= Screen::Size().y;
}

}

void DrawList::Clear() {
    _vertices.clear();
    _items.clear();
    _quads.clear();
    _clip.reset();
    _grey = false;
    _cover.reset();
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    // A model's item has a null texture, so without the `model` test plain triangles could join
    // it.
    if (_items.empty() || _items.back().model || _items.back().texture != texture || !Same(_items.back().clip, _clip) ||
        _items.back().grey != _grey) {
        _items.push_back({.clip = _clip, .grey = _grey, .texture = texture, .firstVertex = _vertices.size()});
    }
    _items.back().vertexCount += vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    const Pixel pixel = color;
    // Alpha is judged after rounding to a byte, so 0.999 is opaque. `Clear` also drops the clip,
    // which spans the screen here and so hid nothing, and it resets `_cover`, which is therefore
    // set after it.
    if (!texture && !_grey && pixel.a == 255 && SpansScreen(corners) && (!_clip || SpansScreen(CornersOf(*_clip)))) {
        Clear();
        _cover = color;
        return;
    }
    const Vertex a{corners[0], uv.min, pixel}, b{corners[1], {uv.min.x, uv.max.y}, pixel};
    const Vertex c{corners[2], uv.max, pixel}, d{corners[3], {uv.max.x, uv.min.y}, pixel};
    // Read before the vertices go in, whereas the item's index is read afterwards, since
    // `AddTriangles` may open a new one.
    const std::size_t firstVertex = _vertices.size();
    AddTriangles(texture, std::array{a, b, c, a, c, d});
    _quads.push_back({_items.size() - 1, firstVertex});
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
    AddQuad(texture, CornersOf(rect), uv, color);
}

void DrawList::AddModel(const Entity& root, Vec2 origin, float scale, float alpha) {
    _items.push_back({.clip = _clip, .model = &root, .modelOrigin = origin, .modelScale = scale, .modelAlpha = alpha});
}
