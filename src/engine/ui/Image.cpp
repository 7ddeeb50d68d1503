/*
 * Turns a sprite, its tint and its fill amount into quads and triangles for a `Painter`. `Paint`
 * settles the rectangle first, then takes one of three routes: a fan of triangles for a radial
 * fill, nine cropped cells for a sprite with a border, or one cropped quad. Linear fills crop
 * against a window and leave the geometry alone, so a partly filled picture is cut off and not
 * squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace {

Rect Fitted(const Rect& box, Vec2 shape) {
    const Vec2 room = box.Size() / shape;
    // The tighter axis sets the scale: a 100 by 50 shape in a 300 by 100 box has room for 3 and 2,
    // so it becomes 200 by 100.
    const Vec2 reach = shape * std::min(room.x, room.y) * 0.5f;
    return {box.Center() - reach, box.Center() + reach};
}

/// What a linear fill leaves of `rect`.
Rect FilledPart(Rect rect, FillMethod method, float amount) {
    const int axis = method == FillMethod::FromLeft || method == FillMethod::FromRight ? 0 : 1;
    // At an amount of 0.25, a rectangle 200 wide misses 150, which comes off the side opposite the
    // one it grows from.
    const float missing = rect.Size()[axis] * (1 - amount);
    if (method == FillMethod::FromLeft || method == FillMethod::FromBottom) {
        rect.max[axis] -= missing;
    } else {
        rect.min[axis] += missing;
    }
    return rect;
}

/// Draws the part of a textured cell that lies inside `window`.
void PaintCropped(Painter& painter, const Texture* texture, const Rect& cell, const Rect& uv, const Rect& window,
                  Color color) {
    const Rect shown{glm::max(cell.min, window.min), glm::min(cell.max, window.max)};
    // Cells outside the window or without any area end here, which also keeps `uvAt` from dividing
    // by an empty cell.
    if (shown.Size().x > 0 && shown.Size().y > 0) {
        const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - cell.min) / cell.Size(); };
        painter.Quad(texture, shown, {uvAt(shown.min), uvAt(shown.max)}, color);
    }
}

void PaintSlices(Painter& painter, const Image::Setup& image, const Rect& rect, Color color) {
    const Sprite::Border& border = image.sprite.GetBorder();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // The floor avoids a division by zero on an axis without borders. Borders of 40 and 40 in a
    // width of 60 give 0.75, so each shrinks to 30 and the middle column vanishes.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2{1e-3f});
    const float scale = std::min({image.borderScale, room.x, room.y});

    const std::array edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uvs{Vec2{0}, low / image.sprite.Size(), 1.0f - high / image.sprite.Size(), Vec2{1}};
    const Texture* texture = image.sprite.TextureAt(scale * painter.PixelsPerUnit());
    const Rect window = FilledPart(rect, image.fillMethod, image.fillAmount);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cellOf = [x, y](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            PaintCropped(painter, texture, cellOf(edges), cellOf(uvs), window, color);
        }
    }
}

/// A fan of eighths, each of which ends on one straight edge of the rectangle.
void PaintSector(Painter& painter, const Texture* texture, const Rect& rect, float turns, Color color) {
    constexpr int kSteps = 8;
    const auto onEdge = [turns](int step) {
        // The last step stops at the fill amount: 0.3 of a turn takes three triangles, ending at
        // 0.125, 0.25 and 0.3. A negative `turns` runs anticlockwise.
        const float angle = std::min(static_cast<float>(step) / kSteps, std::abs(turns)) * std::copysign(kTau, turns);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point out to the edge of the unit square.
        // Corners fall on odd eighths, so no triangle cuts across one.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    for (int step = 0; static_cast<float>(step) < std::abs(turns) * kSteps; ++step) {
        painter.Triangle(texture, rect, {Vec2{0.5f}, onEdge(step), onEdge(step + 1)}, color);
    }
}

}

void Image::Paint(Painter& painter) const {
    const Sprite& sprite = _setup.sprite;
    const Rect rect = _setup.keepAspect ? Fitted(GetRect().LocalRect(), sprite.Size()) : GetRect().LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0) {
        return;
    }
    const bool clockwise = _setup.fillMethod == FillMethod::Clockwise;
    const bool radial = clockwise || _setup.fillMethod == FillMethod::Anticlockwise;
    if (!radial && sprite.GetBorder() != Sprite::Border{}) {
        PaintSlices(painter, _setup, rect, GetColor());
        return;
    }

    const Vec2 stretch = rect.Size() / sprite.Size();
    const Texture* texture = sprite.TextureAt(std::max(stretch.x, stretch.y) * painter.PixelsPerUnit());
    if (radial) {
        PaintSector(painter, texture, rect, clockwise ? _setup.fillAmount : -_setup.fillAmount, GetColor());
    } else {
        PaintCropped(painter, texture, rect, DrawList::kWholeTexture,
                     FilledPart(rect, _setup.fillMethod, _setup.fillAmount), GetColor());
    }
}
