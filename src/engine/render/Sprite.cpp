#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <map>
#include <string>

namespace {

constexpr int kDotSize = 64;
constexpr float kLargestRaster = 2048;
constexpr float kSmallestRaster = 8;
constexpr float kSceneRaster = 256;

/// Pictures are decoded only when first drawn, and the SVG decoder takes the start of a file for all of it.
bool IsWhole(std::string_view bytes) {
    return bytes.rfind(bytes.starts_with("\x89PNG") ? "IEND" : "</svg>") != bytes.npos;
}

/// `alpha` is given the distance from the centre, which is 1 at the rim.
Sprite RoundSprite(float (*alpha)(float)) {
    Bitmap bitmap(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            bitmap.At(x, y) = kWhite.WithAlpha(alpha(Length((Vec2{x, y} + 0.5f) / (kDotSize / 2.0f) - 1.0f)));
        }
    }
    return Sprite(std::make_shared<Texture>(std::move(bitmap)));
}

}

class Sprite::Source {
public:
    explicit Source(TexturePtr texture) : _natural(texture), _scene(std::move(texture)) {}
    Source(std::string_view name, std::string bytes) : _name(name), _bytes(std::move(bytes)) {}

    Vec2 Size() { return {Natural().Picture().Width(), Natural().Picture().Height()}; }

    const Texture& At(float pixelsPerUnit) {
        if (!IsVector()) {
            return pixelsPerUnit < 0.5f ? *ForScene() : Natural();
        }
        // Half-octave steps, rounded up: few rasters however it is tweened, and each is shrunk too little to shimmer.
        const float longest = std::max(Size().x, Size().y);
        const float scale = std::min(std::max(kSmallestRaster / longest, pixelsPerUnit), kLargestRaster / longest);
        const int step = static_cast<int>(std::ceil(2 * std::log2(scale) - 0.05f));
        if (step == 0) {
            return Natural();
        }
        TexturePtr& raster = _rasters[step];
        if (!raster) {
            raster = std::make_shared<Texture>(Rasterise(std::exp2(static_cast<float>(step) / 2)));
        }
        return *raster;
    }

    const TexturePtr& ForScene() {
        if (!_scene) {
            const float scale = std::max(1.0f, kSceneRaster / std::max(Size().x, Size().y));
            _scene = std::make_shared<Texture>(IsVector() ? Rasterise(scale) : Natural().Picture(),
                                               Texture::Setup{.mipmaps = true});
        }
        return _scene;
    }

private:
    bool IsVector() const { return _name.ends_with(".svg"); }

    const Texture& Natural() {
        if (!_natural) {
            _natural = std::make_shared<Texture>(Bitmap::Decode(_bytes, _name));
        }
        return *_natural;
    }

    Bitmap Rasterise(float scale) {
        const glm::ivec2 size{glm::max(glm::round(Size() * scale), 1.0f)};
        // Fitted to cover the size, which is then cut out: a part-covered last row or column would show as a soft edge.
        const bool widthLeads = static_cast<float>(size.x) / Size().x >= static_cast<float>(size.y) / Size().y;
        const Bitmap drawn = Bitmap::Decode(_bytes, _name, widthLeads ? size.x : 0, widthLeads ? 0 : size.y);
        Bitmap bitmap(std::min(size.x, drawn.Width()), std::min(size.y, drawn.Height()));
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::copy_n(&drawn.At(0, y), bitmap.Width(), &bitmap.At(0, y));
        }
        return bitmap;
    }

    std::string _name, _bytes;
    TexturePtr _natural, _scene;
    std::map<int, TexturePtr> _rasters;
};

Sprite::Sprite(TexturePtr texture) : _source(texture ? std::make_shared<Source>(std::move(texture)) : nullptr) {}

Sprite Sprite::Load(std::string_view assetName) {
    static std::map<std::filesystem::path, Sprite> loaded;
    Sprite& sprite = loaded[Assets::Root() / assetName];
    if (!sprite) {
        std::string bytes = Assets::Read(assetName);
        if (!IsWhole(bytes)) {
            throw AssetError(fmt::format("{}: this picture is malformed", assetName));
        }
        sprite._source = std::make_shared<Source>(assetName, std::move(bytes));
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
    static const TexturePtr none;
    return _source ? _source->ForScene() : none;
}
