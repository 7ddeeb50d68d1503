#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string_view>

/// A picture with a natural size, as a cheap value. The empty sprite is plain white.
class Sprite {
public:
    /// The edges that keep their size when a nine-slice image stretches, in the units of `Size`.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        friend bool operator==(const Border&, const Border&) = default;
    };

    Sprite() = default;
    /// As large as the texture's picture, which is drawn to tell.
    explicit Sprite(TexturePtr texture);
    /// A picture that `draw` makes at any scale, `size` pixels large at 1, such as an SVG written in code. Like an SVG
    /// asset, it is not drawn until it is shown, and then at the size shown.
    static Sprite Drawn(Vec2 size, std::function<Bitmap(float scale)> draw);

    /// An SVG or PNG asset, such as "sprites/coin.svg". Throws `AssetError` at once when it is missing or cut
    /// short; it is decoded only when needed, and throws then when it is otherwise malformed.
    static Sprite Load(std::string_view assetName);
    /// The same, for a picture without edges, such as a glow of gradients: it is rasterised no larger than its stated
    /// size and stretched beyond it, which looks the same and spares a screenful of pixels.
    static Sprite LoadSoft(std::string_view assetName);
    /// A white dot that fades towards its rim: for glows, smoke and shadows.
    static Sprite SoftDot();
    /// A white dot with a crisp rim.
    static Sprite Dot();

    Sprite WithBorder(Border border) const;
    Sprite WithBorder(float all) const { return WithBorder({all, all, all, all}); }
    const Border& GetBorder() const { return _border; }

    explicit operator bool() const { return _source != nullptr; }
    /// The size that its file states. (1, 1) when empty.
    Vec2 Size() const;

    /// The texture for drawing it flat on the screen, with one unit of `Size` covering `pixelsPerUnit` pixels: an SVG
    /// is rasterised to suit. Null when empty; otherwise good for as long as the sprite is.
    const Texture* TextureAt(float pixelsPerUnit) const;
    /// The texture for drawing it in a scene, at any distance. Null when empty.
    const TexturePtr& SceneTexture() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    class Source;

    static Sprite Loaded(std::string_view assetName, bool soft);
    explicit Sprite(std::shared_ptr<Source> source) : _source(std::move(source)) {}

    std::shared_ptr<Source> _source;
    Border _border;
};
