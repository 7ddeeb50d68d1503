#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string_view>
#include <vector>

enum class TextAlign { Left, Center, Right };

/// Where each letter of a text goes in a box. It keeps its memory from one text to the next.
class TextLayout {
public:
    struct Style {
        float size = 48;
        TextAlign align = TextAlign::Center;
        bool wrap = false, shrinkToFit = false, fixedDigits = false;
    };
    struct Letter {
        int glyph = 0; ///< of the `Font`
        Vec2 pen;      ///< on the baseline, from the centre of the box
    };

    void Arrange(std::string_view text, const Style& style, Vec2 box);

    std::span<const Letter> Letters() const { return _letters; }
    /// The size of an em, after any shrinking.
    float FontSize() const { return _fontSize; }
    Vec2 Size() const { return _extent * _fontSize; }

private:
    /// Lengths in ems.
    struct Line {
        std::string_view text;
        float width = 0;
    };

    void BreakLines(std::string_view text, float maxWidth, bool fixedDigits);
    void PlaceLetters(const Style& style, float boxWidth);

    std::vector<Line> _lines;
    std::vector<Letter> _letters;
    Vec2 _extent; ///< in ems
    float _fontSize = 0;
};
