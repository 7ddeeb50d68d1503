/*
 * Breaks a text into lines measured in ems, then turns them into letter positions around the
 * centre of the box. `Arrange` repeats the breaking at smaller sizes until the text fits, and
 * places the letters once at the end. The lines are views into the caller's text, whereas the
 * letters hold just glyphs and positions.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <bit>
#include <limits>

namespace {

// In ems.
constexpr float kLineHeight = 1.15f;
constexpr float kCapHeight = 0.7f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 8;

/// Removes the first character of `text`, and answers its glyph.
int TakeGlyph(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // In UTF-8 the leading one bits of the first byte give the length; ASCII has none and counts
    // as 1. The `min` stops a cut-off sequence from reading past the end. Bytes C3 A9 give 3 << 6
    // | 0x29, which is U+00E9.
    const std::size_t length = std::min<std::size_t>(std::max(std::countl_one(lead), 1), text.size());
    char32_t code = length == 1 ? lead : lead & (0xFFU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    text.remove_prefix(length);
    return Font::GlyphOf(code);
}

float CellWidth(int glyph, bool fixedDigits) {
    return fixedDigits && Font::IsDigit(glyph) ? Font::Get().DigitWidth() : Font::Get().Advance(glyph);
}

float Measure(std::string_view text, bool fixedDigits) {
    float width = 0;
    while (!text.empty()) {
        width += CellWidth(TakeGlyph(text), fixedDigits);
    }
    return width;
}

}

void TextLayout::Arrange(std::string_view text, const Style& style, Vec2 box) {
    for (_fontSize = style.size;; _fontSize *= kShrinkStep) {
        // The width in ems grows as the font shrinks, so the lines must be broken anew for each
        // size.
        BreakLines(text, style.wrap ? box.x / _fontSize : std::numeric_limits<float>::max(), style.fixedDigits);
        const bool fits = Size().x <= box.x && Size().y <= box.y;
        // Tested after the layout, so the final size can be slightly below the limit: 8.2 still
        // shrinks to 7.79.
        if (fits || !style.shrinkToFit || _fontSize <= kSmallestSize) {
            break;
        }
    }
    PlaceLetters(style, box.x);
}

void TextLayout::BreakLines(std::string_view text, float maxWidth, bool fixedDigits) {
    _lines.clear();
    _extent = {};
    while (!text.empty()) {
        const auto wordEnd = [text](std::size_t from) {
            return std::min(text.find_first_of(" \n", from), text.size());
        };
        std::size_t end = wordEnd(0);
        // Adds words while the line with the next one still fits. The first word is taken
        // unmeasured, so one that is too long overflows on its own line. A newline ends the loop.
        while (end < text.size() && text[end] == ' ' &&
               Measure(text.substr(0, wordEnd(end + 1)), fixedDigits) <= maxWidth) {
            end = wordEnd(end + 1);
        }
        _lines.push_back({text.substr(0, end), Measure(text.substr(0, end), fixedDigits)});
        _extent.x = std::max(_extent.x, _lines.back().width);
        _extent.y += _lines.size() == 1 ? 1 : kLineHeight;
        // Also drops the space or newline at the break. A single newline at the very end therefore
        // adds no empty line.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void TextLayout::PlaceLetters(const Style& style, float boxWidth) {
    const float side = style.align == TextAlign::Left ? 0.0f : style.align == TextAlign::Center ? 0.5f : 1.0f;
    // Centres the block by its capitals: a single line has its baseline 0.35 em below the centre.
    float baseline = (_extent.y - 1 - kCapHeight) / 2 * _fontSize;
    _letters.clear();
    for (Line line : _lines) {
        float x = (boxWidth - line.width * _fontSize) * side - boxWidth / 2;
        while (!line.text.empty()) {
            const int glyph = TakeGlyph(line.text);
            const float cell = CellWidth(glyph, style.fixedDigits);
            // Centres a digit in its wider cell when digits are fixed; otherwise the shift is 0.
            _letters.push_back({glyph, {x + (cell - Font::Get().Advance(glyph)) / 2 * _fontSize, baseline}});
            x += cell * _fontSize;
        }
        baseline -= kLineHeight * _fontSize;
    }
}
