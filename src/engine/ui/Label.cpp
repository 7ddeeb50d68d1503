/*
 * Draws a string as one textured quad per letter, in up to three passes: shadow, outline and fill.
 * The layout is kept between frames and redone on demand by `Layout`, which both `Paint` and
 * `TextSize` go through. Changes of colour leave it alone, since they move no letter.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

void Label::SetText(std::string_view text) {
    if (text != _setup.text) {
        _setup.text = text;
        _stale = true;
    }
}

void Label::SetFontSize(float size) {
    _setup.size = size;
    _stale = true;
}

const TextLayout& Label::Layout() const {
    // Setters mark the text stale, but nothing tells the label that its rectangle was resized, so
    // the size is compared here at each use.
    if (_stale || _laidOutIn != GetRect().Size()) {
        _stale = false;
        _laidOutIn = GetRect().Size();
        _layout.Arrange(_setup.text, {_setup.size, _setup.align, _setup.wrap, _setup.shrinkToFit, _setup.fixedDigits},
                        _laidOutIn);
    }
    return _layout;
}

void Label::Paint(Painter& painter) const {
    const TextLayout& layout = Layout();
    const float em = layout.FontSize();
    const Font::Sheet& sheet = Font::Get().SheetFor(em * painter.PixelsPerUnit());
    const Vec2 center = GetRect().LocalRect().Center();

    const auto paintAll = [&](const std::vector<Font::Picture>& pictures, float drop, Color color) {
        for (const TextLayout::Letter& letter : layout.Letters()) {
            const auto& [box, uv] = pictures[letter.glyph];
            // Pen positions are in canvas units and boxes in ems, hence the factor: a drop of 0.05
            // at 48 units an em is 2.4 units.
            const Vec2 pen = center + letter.pen - Vec2{0, drop * em};
            painter.Quad(sheet.texture.get(), {pen + box.min * em, pen + box.max * em}, uv, color);
        }
    };
    // All outlines come before all fills, so that no outline cuts into a neighbour.
    if (_setup.outline.a > 0) {
        const Color outline = _setup.outline.WithAlpha(_setup.outline.a * Alpha());
        if (_setup.shadow != 0) {
            paintAll(sheet.outlines, _setup.shadow, outline);
        }
        paintAll(sheet.outlines, 0, outline);
    }
    paintAll(sheet.fills, 0, GetColor());
}
