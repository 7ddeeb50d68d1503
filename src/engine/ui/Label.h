#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

/// Bold text, centred vertically in its rectangle. UTF-8; '\n' starts a new line.
class Label final : public Graphic {
public:
    struct Setup {
        std::string text;
        /// The height of an em, in canvas units.
        float size = 48;
        Color color;
        /// Transparent for none. It fades with `color`.
        Color outline = kClear;
        /// How far a copy of the outline is drawn below the text, in ems.
        float shadow = 0;
        TextAlign align = TextAlign::Center;
        /// Breaks lines between words, at the rectangle's width.
        bool wrap = false;
        /// Draws text that would overflow the rectangle smaller.
        bool shrinkToFit = true;
        /// Gives all digits one width, so that a running number does not jitter.
        bool fixedDigits = false;
    };
    Label() : Label(Setup{}) {}
    explicit Label(Setup setup) : Graphic(setup.color), _setup(std::move(setup)) {}

    const std::string& Text() const { return _setup.text; }
    void SetText(std::string_view text);
    float FontSize() const { return _setup.size; }
    void SetFontSize(float size);
    void SetOutline(Color outline) { _setup.outline = outline; }

    /// The room that the text takes as drawn now, in canvas units.
    Vec2 TextSize() const { return Layout().Size(); }

    void Paint(Painter& painter) const override;

private:
    const TextLayout& Layout() const;

    Setup _setup;
    mutable TextLayout _layout;
    mutable Vec2 _laidOutIn;
    mutable bool _stale = true;
};
