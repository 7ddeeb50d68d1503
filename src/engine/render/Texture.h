#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <utility>

/// A picture to draw with, always owned by a `shared_ptr`. It is sent to the graphics card when first drawn, and
/// again after an edit. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Setup {
        bool repeats = false;
        /// For what is drawn at less than half its size, such as a surface in perspective. Slower to draw.
        bool mipmaps = false;
    };

    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
    Texture(Bitmap bitmap, Setup setup) : _bitmap(std::move(bitmap)), _setup(setup) {}

    /// One for the surface of a mesh: it repeats and has mipmaps.
    static std::shared_ptr<Texture> Tiling(Bitmap bitmap) {
        return std::make_shared<Texture>(std::move(bitmap), Setup{.repeats = true, .mipmaps = true});
    }

    const Bitmap& Picture() const { return _bitmap; }
    const Setup& Sampling() const { return _setup; }
    /// The picture, to change or replace before the next drawing.
    Bitmap& Edit() {
        ++_version;
        return _bitmap;
    }
    unsigned Version() const { return _version; }

private:
    Bitmap _bitmap;
    Setup _setup;
    unsigned _version = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;
