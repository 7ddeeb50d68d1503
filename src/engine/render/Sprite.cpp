/*
 * Turns pictures into textures, as late and in as few sizes as it can. A sprite is a handle to a
 * shared `Source`, so its copies share textures too. The source makes these on demand: vector
 * drawings at several scales for the screen, bitmaps at their natural size, and for scenes one
 * with mipmaps. Sprites loaded by name stay in a cache until the program ends.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/render/PictureFile.h"

#include <map>
#include <string>

namespace {

constexpr int kDotSize = 64;
constexpr float kLargestRaster = 2048;
constexpr float kSmallestRaster = 8;
constexpr float kSceneRaster = 256;

/// `alpha` is given the distance from the centre, which is 1 at the rim.
Sprite RoundSprite(float (*alpha)(float)) {
    Bitmap bitmap(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // The half samples pixel centres: x = 0 gives 0.5 / 32 - 1 = -0.984, and x = 63 gives
            // 0.984.
            bitmap.At(x, y) = kWhite.WithAlpha(alpha(Length((Vec2{x, y} + 0.5f) / (kDotSize / 2.0f) - 1.0f)));
        }
    }
    return Sprite(std::make_shared<Texture>(std::move(bitmap)));
}

}

class Sprite::Source {
public:
    using Drawing = std::function<Bitmap(float scale)>;

    // Both slots hold the given texture, so `Made` never makes another. `_natural` is declared
    // before `_scene` and so copies the pointer before it is moved from.
    explicit Source(TexturePtr texture)
        : _size(texture->Picture().Width(), texture->Picture().Height()), _natural(texture),
          _scene(std::move(texture)) {
        // Asking for the size may have drawn the picture; it can go if it can be drawn again.
        _natural->DropPicture();
    }
    // A soft picture stops at scale 1. Others stop where the longest side reaches 2048 pixels: one
    // of 64 x 32 at scale 32.
    Source(Vec2 size, Drawing draw, bool soft)
        : _size(size), _draw(std::move(draw)), _vector(true),
          _largestScale(soft ? 1 : kLargestRaster / std::max(size.x, size.y)) {}
    explicit Source(const std::shared_ptr<const PictureFile>& file) : _size(file->Size()), _draw(DrawingOf(file)) {}

    static std::shared_ptr<Source> Of(std::string_view name, bool soft) {
        const auto file = std::make_shared<PictureFile>(name);
        return file->IsVector() ? std::make_shared<Source>(file->Size(), DrawingOf(file), soft)
                                : std::make_shared<Source>(file);
    }

    Vec2 Size() const { return _size; }

    const Texture& At(float pixelsPerUnit) {
        if (!_vector) {
            // Below half size a bitmap would shimmer without mipmaps, so the scene's texture
            // stands in.
            return pixelsPerUnit < 0.5f ? *ForScene() : Made(_natural, 1, false);
        }
        // Half-octave steps, rounded up: few rasters however it is tweened, and each is shrunk too little to shimmer.
        const float longest = std::max(Size().x, Size().y);
        // The lower bound also keeps the logarithm finite when `pixelsPerUnit` is 0.
        const float scale = std::min(std::max(kSmallestRaster / longest, pixelsPerUnit), _largestScale);
        // At 1.3 this is ceil(0.757 - 0.05) = 1, a scale of 1.41. The 0.05 lets a scale just over
        // a step keep that step: 1.01 still gives 0.
        const int step = static_cast<int>(std::ceil(2 * std::log2(scale) - 0.05f));
        return Made(_rasters[step], std::exp2(static_cast<float>(step) / 2), false);
    }

    const TexturePtr& ForScene() {
        // The longest side gets at least 256 pixels: a 64 unit drawing is made at scale 4, one of
        // 400 at 1.
        Made(_scene, _vector ? std::max(1.0f, kSceneRaster / std::max(Size().x, Size().y)) : 1, true);
        return _scene;
    }

private:
    static Drawing DrawingOf(const std::shared_ptr<const PictureFile>& file) {
        // Holding the file keeps it alive for as long as any texture may have to draw itself
        // again.
        return [file](float scale) { return file->Draw(scale); };
    }

    const Texture& Made(TexturePtr& texture, float scale, bool mipmaps) const {
        // Only the first call for a slot decides its scale and mipmaps. The texture copies `_draw`
        // and doesn't point back here, so it may outlive the source.
        if (!texture) {
            texture = std::make_shared<Texture>(
                Texture::Setup{.mipmaps = mipmaps, .draw = [draw = _draw, scale] { return draw(scale); }});
        }
        return *texture;
    }

    Vec2 _size;
    /// Empty for a texture given whole.
    Drawing _draw;
    bool _vector = false;
    float _largestScale = 1;
    TexturePtr _natural, _scene;
    std::map<int, TexturePtr> _rasters;
};

Sprite::Sprite(TexturePtr texture) : _source(texture ? std::make_shared<Source>(std::move(texture)) : nullptr) {}

Sprite Sprite::Drawn(Vec2 size, std::function<Bitmap(float scale)> draw) {
    return Sprite(std::make_shared<Source>(size, std::move(draw), false));
}

Sprite Sprite::Load(std::string_view assetName) {
    return Loaded(assetName, false);
}

Sprite Sprite::LoadSoft(std::string_view assetName) {
    return Loaded(assetName, true);
}

Sprite Sprite::Loaded(std::string_view assetName, bool soft) {
    static std::map<std::pair<std::filesystem::path, bool>, Sprite> loaded;
    // Sharp and soft versions of one asset are kept apart, as are assets of the same name under
    // different roots. If loading throws, the entry stays empty and the next call tries again.
    Sprite& sprite = loaded[{Assets::Root() / assetName, soft}];
    if (!sprite) {
        sprite._source = Source::Of(assetName, soft);
    }
    return sprite;
}

Sprite Sprite::SoftDot() {
    static const Sprite dot = RoundSprite([](float distance) { return 1 - glm::smoothstep(0.25f, 0.98f, distance); });
    return dot;
}

Sprite Sprite::Dot() {
    static const Sprite dot = RoundSprite([](float distance) { return 1 - glm::smoothstep(0.88f, 0.98f, distance); });
    return dot;
}

Sprite Sprite::WithBorder(Border border) const {
    Sprite sliced = *this;
    sliced._border = border;
    return sliced;
}

Vec2 Sprite::Size() const {
    return _source ? _source->Size() : Vec2{1};
}

const Texture* Sprite::TextureAt(float pixelsPerUnit) const {
    return _source ? &_source->At(pixelsPerUnit) : nullptr;
}

const TexturePtr& Sprite::SceneTexture() const {
    // Gives the returned reference something lasting to point to when the sprite is empty.
    static const TexturePtr none;
    return _source ? _source->ForScene() : none;
}
