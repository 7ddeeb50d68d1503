/*
 * Draws candies as SVG text and decodes that into bitmaps. Small helpers write single shapes in
 * the candy's units, and `Draw` frames them and supplies the gradient that fills the sugar. Two
 * pictures come out of it: a repeating texture for the candy's mesh and a preview for each design.
 * Both are kept in statics, so later calls share them.
 */
#include "content/games/sugar_honeycomb/Sugar.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

#include <map>

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr int kTextureSide = 384, kPreviewSide = 320;
constexpr int kBubbles = 260;

// Both pictures are drawn in hundredths of a unit, with y down.
constexpr float kDrawnUnit = 100;

// Flips y on the way: a centre of (1, 2) is written as cx 100 and cy -200.
std::string Disc(Vec2 center, float radius, std::string_view fill, float opacity = 1) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" opacity="{}"/>)", center.x * kDrawnUnit,
                       -center.y * kDrawnUnit, radius * kDrawnUnit, fill, opacity);
}

// The points (1, 2) and (3, 4) become "M100 -200L300 -400". With the fill "none" the line stays
// open; with another it is closed by "Z".
std::string Path(const Line& line, std::string_view fill, float width) {
    std::string points;
    for (const Vec2& point : line) {
        points += fmt::format("{}{} {}", points.empty() ? 'M' : 'L', point.x * kDrawnUnit, -point.y * kDrawnUnit);
    }
    return fmt::format(R"(<path d="{}{}" fill="{}" stroke="#7A3C10" stroke-width="{}" stroke-linejoin="round" )"
                       R"(stroke-linecap="round"/>)",
                       points, fill == "none" ? "" : "Z", fill, width * kDrawnUnit);
}

// `span` is the picture's side in the candy's units, with the origin in its middle, and `pixels`
// sets only the resolution. The last raw string needs its own delimiter, because its text contains
// the two characters that end a plain one.
Bitmap Draw(const std::string& shapes, float span, int pixels) {
    const std::string svg = fmt::format(
        R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}"><defs><radialGradient id="sugar" cx="50%" cy="50%" )"
        R"(r="50%"><stop offset="0" stop-color="#FFD068"/><stop offset="0.7" stop-color="#F9B544"/>)"
        R"(<stop offset="1" stop-color="#E48F2A"/></radialGradient></defs>)"
        R"svg(<g transform="translate({1} {1})">{2}</g></svg>)svg",
        span * kDrawnUnit, span * kDrawnUnit / 2, shapes);
    return Bitmap::Decode(svg, "candy", pixels, pixels);
}

Bitmap DrawSugar() {
    // The first disc overfills the square up to its corners, so that no texel is left empty where
    // the candy ends.
    std::string shapes = Disc({}, kSugarTile, "#E48F2A") + Disc({}, kCandyRadius, "url(#sugar)");
    RandomStream chance;
    for (int i = 0; i < kBubbles; ++i) {
        const Vec2 place = chance.InsideUnitCircle() * kCandyRadius;
        const float radius = chance.Range(0.012f, 0.045f);
        shapes += Disc(place, radius, "#C9741C", 0.3f) + Disc(place + radius * 0.5f, radius * 0.7f, "#FFF0C0", 0.5f);
    }
    // The mesh's origin falls on the texture's corner, so the picture is rolled round by half.
    const Bitmap centred = Draw(shapes, kSugarTile, kTextureSide);
    Bitmap rolled = centred;
    for (int y = 0; y < centred.Height(); ++y) {
        for (int x = 0; x < centred.Width(); ++x) {
            // With 384 pixels, column 192 moves to 0 and column 0 to 192, and rows do the same.
            rolled.At((x + centred.Width() / 2) % centred.Width(), (y + centred.Height() / 2) % centred.Height()) =
                centred.At(x, y);
        }
    }
    return rolled;
}

Bitmap DrawPreview(const Design& design, float scale) {
    constexpr float kTinRadius = kCandyRadius + 0.5f;
    // Later shapes cover earlier ones, so the discs go from the tin's rim inwards.
    std::string shapes = Disc({}, kTinRadius, "#2B1D3A") + Disc({}, kTinRadius - 0.13f, "#DDE3F2") +
                         Disc({}, kCandyRadius + 0.12f, "#7E87A8") + Disc({}, kCandyRadius, "url(#sugar)") +
                         Path(design.outline, "#FFE29A", 0.16f);
    for (const Line& stroke : design.strokes) {
        shapes += Path(stroke, "none", 0.11f);
    }
    for (const Vec2& dot : design.dots) {
        shapes += Disc(dot, 0.15f, "#7A3C10");
    }
    // Leaves 0.05 free around the tin. A tiny scale that would round to 0 still gives one pixel.
    return Draw(shapes, 2 * kTinRadius + 0.1f, std::max(1, RoundToInt(kPreviewSide * scale)));
}

}

Material SugarMaterial() {
    // It must repeat, as the candy lies around the texture's corner and reaches across its
    // borders.
    static const TexturePtr kTexture = std::make_shared<Texture>(DrawSugar(), Texture::Setup{.repeats = true});
    return {.texture = kTexture};
}

Sprite PreviewOf(const Design& design) {
    // Keyed by address, and the drawing function keeps a reference too, so a design must stay
    // where it is for as long as its sprite is used.
    static std::map<const Design*, Sprite> drawn;
    Sprite& sprite = drawn[&design];
    if (!sprite) {
        sprite = Sprite::Drawn(Vec2{kPreviewSide}, [&design](float scale) { return DrawPreview(design, scale); });
    }
    return sprite;
}

}
