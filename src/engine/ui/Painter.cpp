/*
 * Maps shapes from a widget's space to the screen, fades their colours and appends them to the
 * draw list.
 */
#include "engine/ui/Painter.h"

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    _list.AddQuad(texture,
                  {ToScreen(rect.min), ToScreen({rect.min.x, rect.max.y}), ToScreen(rect.max),
                   ToScreen({rect.max.x, rect.min.y})},
                  uv, Faded(color));
}

void Painter::Triangle(const Texture* texture, const Rect& rect, const std::array<Vec2, 3>& corners, Color color) {
    std::array<DrawList::Vertex, 3> vertices;
    // Each corner serves twice, as texture coordinate and as fraction of `rect`: {0.5, 1} is the
    // middle of the top edge.
    std::ranges::transform(corners, vertices.begin(), [&](Vec2 uv) {
        return DrawList::Vertex{ToScreen(rect.min + rect.Size() * uv), uv, Faded(color)};
    });
    _list.AddTriangles(texture, vertices);
}
