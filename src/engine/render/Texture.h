#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// A picture to draw with, always owned by a `shared_ptr`. It is sent to the graphics card when first drawn, and
/// again after an edit. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Setup {
        bool repeats = false;
        /// For what is drawn at less than half its size, such as a surface in perspective. Slower to draw.
        bool mipmaps = false;
        /// Makes the picture whenever it is wanted and not held, so that it need not be kept. Not for one that is
        /// edited.
        std::function<Bitmap()> draw;
    };

    /// A part about the centre that is wholly opaque (255) or wholly clear (0); no alpha when there is none.
    struct Middle {
        Rect uv;
        std::optional<int> alpha;
    };

    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
    Texture(Bitmap bitmap, Setup setup) : _bitmap(std::move(bitmap)), _setup(std::move(setup)) {}
    explicit Texture(Setup setup) : _setup(std::move(setup)) {}

    /// One for the surface of a mesh: it repeats and has mipmaps.
    static std::shared_ptr<Texture> Tiling(Bitmap bitmap) {
        return std::make_shared<Texture>(std::move(bitmap), Setup{.repeats = true, .mipmaps = true});
    }

    const Setup& GetSetup() const { return _setup; }
    /// Good until it is dropped.
    const Bitmap& Picture() const;
    const Middle& GetMiddle() const;
    /// Frees the picture, if it can be drawn again.
    void DropPicture() const;
    /// The picture, to change or replace before the next drawing.
    Bitmap& Edit() {
        ++_version;
        _middle.reset();
        return _bitmap;
    }
    unsigned Version() const { return _version; }

private:
    mutable Bitmap _bitmap;
    mutable std::optional<Middle> _middle;
    Setup _setup;
    unsigned _version = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;
