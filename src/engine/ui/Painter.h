#pragma once

#include "engine/render/DrawList.h"

/// Adds one widget's shapes, given in the space of its rectangle, to a draw list.
class Painter {
public:
    Painter(DrawList& list, const Mat4& localToScreen, float alpha)
        : _list(list), _origin(localToScreen[3]), _axes(Vec2{localToScreen[0]}, Vec2{localToScreen[1]}), _alpha(alpha) {
    }

    /// How many pixels one of the widget's units covers.
    float PixelsPerUnit() const { return std::max(Length(_axes[0]), Length(_axes[1])); }

    void Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    /// A triangle of a texture that is stretched over `rect`; the corners are texture coordinates.
    void Triangle(const Texture* texture, const Rect& rect, const std::array<Vec2, 3>& corners, Color color);

private:
    Vec2 ToScreen(Vec2 point) const { return _origin + _axes * point; }
    Color Faded(Color color) const { return color.WithAlpha(color.a * _alpha); }

    DrawList& _list;
    Vec2 _origin;
    glm::mat2 _axes;
    float _alpha;
};
