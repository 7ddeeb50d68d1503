/*
 * Draws the font's glyphs into texture sheets, one for each size in use, and measures them in ems
 * so that text can be laid out at any size. The constructor opens the font and reads the advances;
 * sheets are drawn when first asked for and then kept. Advances, fills and outlines share one
 * glyph index: the ASCII characters first, then the marks.
 */
#include "engine/ui/Font.h"

#include "engine/core/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>

namespace {

constexpr std::array kFontFiles{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                "/usr/local/share/fonts/Quicksand-Bold.ttf"};
constexpr std::u32string_view kMarks = U"×…’·–—°é©";
// Space to tilde makes 95 glyphs, so the first mark has index 95.
constexpr int kAsciiCount = '~' - ' ' + 1;
constexpr int kGlyphCount = kAsciiCount + static_cast<int>(kMarks.size());
// Must stay ascending, for the binary search in `SheetFor`.
constexpr std::array kSheetSizes{14, 18, 24, 32, 44, 60, 84, 128};

// In ems.
constexpr float kFattening = 0.035f;
// The stroker takes this as a radius, so the band reaches this far to both sides of the letter's
// edge.
constexpr float kOutlineWidth = 0.085f;
constexpr int kSheetWidth = 14;

constexpr float kSubpixels = 64;

FT_UInt IndexIn(FT_Face face, int glyph) {
    return FT_Get_Char_Index(face, glyph < kAsciiCount ? ' ' + glyph : kMarks[glyph - kAsciiCount]);
}

void Check(FT_Error error) {
    if (error != 0) {
        throw AssetError("The font Quicksand-Bold.ttf cannot be read (FreeType error " + std::to_string(error) + ")");
    }
}

using Raster = std::unique_ptr<FT_BitmapGlyphRec, void (*)(FT_BitmapGlyph)>;

/// The glyph last loaded into `face`, or with a stroker the band along its edge.
Raster Rasterise(FT_Face face, FT_Stroker stroker = nullptr) {
    // `FT_Get_Glyph` makes a copy, which outlives the next load into the face. The final 1 in both
    // later calls frees the glyph they replace, so one is left to own.
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(face->glyph, &glyph));
    if (stroker) {
        Check(FT_Glyph_Stroke(&glyph, stroker, 1));
    }
    Check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1));
    return {reinterpret_cast<FT_BitmapGlyph>(glyph), [](FT_BitmapGlyph done) { FT_Done_Glyph(&done->root); }};
}

/// Packs rasters in rows, each with a clear margin for the filtering to fade into.
class Shelves {
public:
    explicit Shelves(int width) : _width(width) {}

    /// Where the raster's top left goes.
    glm::ivec2 Reserve(const Raster& raster) {
        // One clear pixel on every side. A raster of 10 by 12 takes 12 by 14: the first goes at
        // (1, 1) and the next in that row at (13, 1).
        const glm::ivec2 size{raster->bitmap.width + 2, raster->bitmap.rows + 2};
        if (_next.x + size.x > _width) {
            _next = {0, _height};
        }
        _height = std::max(_height, _next.y + size.y);
        _next.x += size.x;
        return {_next.x - size.x + 1, _next.y + 1};
    }
    Bitmap Blank() const { return {_width, _height}; }

private:
    int _width, _height = 0;
    glm::ivec2 _next{0};
};

void Stamp(Bitmap& sheet, const Raster& raster, glm::ivec2 at) {
    const FT_Bitmap& source = raster->bitmap;
    for (int y = 0; y < static_cast<int>(source.rows); ++y) {
        for (int x = 0; x < static_cast<int>(source.width); ++x) {
            std::uint8_t& alpha = sheet.At(at.x + x, at.y + y).a;
            alpha = std::max(alpha, source.buffer[y * source.pitch + x]);
        }
    }
}

// Both boxes count upwards from the bottom left, while the bitmap's rows count down, and both
// include the clear pixel around. With left 2, top 20, a size of 10 by 20 and an em of 32, `box`
// runs from (1, -1) / 32 to (13, 21) / 32.
Font::Picture Describe(const Bitmap& sheet, const Raster& raster, glm::ivec2 at, float em) {
    const Vec2 size{raster->bitmap.width, raster->bitmap.rows};
    const Vec2 fromPen = Vec2{raster->left, raster->top} - Vec2{0, size.y};
    const Vec2 inSheet = Vec2{at.x, sheet.Height() - at.y} - Vec2{0, size.y};
    const Vec2 sheetSize{sheet.Width(), sheet.Height()};
    return {.box = {(fromPen - 1.0f) / em, (fromPen + size + 1.0f) / em},
            .uv = {(inSheet - 1.0f) / sheetSize, (inSheet + size + 1.0f) / sheetSize}};
}

}

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : _library(nullptr, FT_Done_FreeType) {
    const auto* file = std::ranges::find_if(kFontFiles, [](const char* path) { return std::filesystem::exists(path); });
    if (file == kFontFiles.end()) {
        throw AssetError("The font Quicksand-Bold.ttf is missing: install the package fonts-quicksand");
    }
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Owned at once, so that a failure below still frees the library, and the face with it.
    _library.reset(library);
    Check(FT_New_Face(library, *file, 0, &_face));

    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        Check(FT_Load_Glyph(_face, IndexIn(_face, glyph), FT_LOAD_NO_SCALE));
        // Unscaled font units over units per em hold for every sheet size. The fattening is added
        // because `DrawSheet` widens each letter by as much: 600 of 1000 gives 0.6 + 0.035 =
        // 0.635.
        _advances.push_back(static_cast<float>(_face->glyph->advance.x) / static_cast<float>(_face->units_per_EM) +
                            kFattening);
        if (IsDigit(glyph)) {
            _digitWidth = std::max(_digitWidth, _advances.back());
        }
    }
}

int Font::GlyphOf(char32_t character) {
    if (character >= ' ' && character <= '~') {
        return static_cast<int>(character - ' ');
    }
    const std::size_t mark = kMarks.find(character);
    return mark == std::u32string_view::npos ? '?' - ' ' : kAsciiCount + static_cast<int>(mark);
}

const Font::Sheet& Font::SheetFor(float pixels) {
    // Picks the next size up, so 40 gives 44. The last size is left out of the search and so
    // serves as the fallback: 200 gives 128.
    const int size = *std::lower_bound(kSheetSizes.begin(), kSheetSizes.end() - 1, RoundToInt(pixels));
    if (!_sheets.contains(size)) {
        _sheets.emplace(size, DrawSheet(size));
    }
    return _sheets.at(size);
}

Font::Sheet Font::DrawSheet(int pixels) const {
    const auto em = static_cast<float>(pixels);
    Check(FT_Set_Pixel_Sizes(_face, 0, pixels));
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(_library.get(), &stroker));
    const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> strokerOwner(stroker, FT_Stroker_Done);
    FT_Stroker_Set(stroker, RoundToInt(kOutlineWidth * em * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);

    struct Glyph {
        Raster fill, edge;
        glm::ivec2 fillAt, edgeAt;
    };
    std::vector<Glyph> glyphs;
    Shelves shelves(kSheetWidth * pixels);
    // Places are reserved for all glyphs first, since the sheet's height is known only after the
    // last.
    for (int index = 0; index < kGlyphCount; ++index) {
        // Unhinted outlines keep the proportions of the unscaled advances, and an embedded bitmap
        // would have no outline to embolden or stroke.
        Check(FT_Load_Glyph(_face, IndexIn(_face, index), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        FT_Outline_Embolden(&_face->glyph->outline, RoundToInt(kFattening * em * kSubpixels));
        Glyph& glyph = glyphs.emplace_back(Glyph{Rasterise(_face), Rasterise(_face, stroker), {}, {}});
        glyph.fillAt = shelves.Reserve(glyph.fill);
        glyph.edgeAt = shelves.Reserve(glyph.edge);
    }

    Bitmap picture = shelves.Blank();
    Sheet sheet;
    for (const auto& [fill, edge, fillAt, edgeAt] : glyphs) {
        Stamp(picture, fill, fillAt);
        // An outline is solid, so that no background shows between it and its letter.
        Stamp(picture, edge, edgeAt);
        // Lines the letter up with its band by their offsets from the pen: lefts of 2 and -1 put
        // it 3 pixels to the right, tops of 20 and 23 put it 3 down.
        Stamp(picture, fill, edgeAt + glm::ivec2{fill->left - edge->left, edge->top - fill->top});
        sheet.fills.push_back(Describe(picture, fill, fillAt, em));
        sheet.outlines.push_back(Describe(picture, edge, edgeAt, em));
    }
    // The picture is moved away only now, as `Describe` reads its size. The layout depends on
    // `pixels` alone, so a redrawn picture still matches the boxes stored here.
    sheet.texture = std::make_shared<Texture>(
        std::move(picture), Texture::Setup{.draw = [this, pixels] { return DrawSheet(pixels).texture->Picture(); }});
    return sheet;
}
