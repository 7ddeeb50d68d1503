#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// The one typeface, Quicksand Bold, slightly fattened: ASCII and a few marks. Lengths are in ems.
class Font {
public:
    struct Picture {
        Rect box; ///< from the pen
        Rect uv;
    };
    /// Every glyph, drawn at one size.
    struct Sheet {
        TexturePtr texture;
        std::vector<Picture> fills, outlines;
    };

    /// Throws `AssetError` when the font is not installed.
    static Font& Get();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// A question mark for a character that it lacks.
    static int GlyphOf(char32_t character);
    static bool IsDigit(int glyph) { return glyph >= GlyphOf(U'0') && glyph <= GlyphOf(U'9'); }

    float Advance(int glyph) const { return _advances[glyph]; }
    /// Of the widest digit.
    float DigitWidth() const { return _digitWidth; }
    /// The sheet that suits an em of that many pixels; it is drawn when first asked for.
    const Sheet& SheetFor(float pixels);

private:
    Font();
    Sheet DrawSheet(int pixels) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr; ///< owned by the library
    std::vector<float> _advances;
    float _digitWidth = 0;
    std::map<int, Sheet> _sheets;
};
