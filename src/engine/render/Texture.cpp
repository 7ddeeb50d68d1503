#include "engine/render/Texture.h"

namespace {

/// Grows a frame from the centre for as long as the alpha stays the same.
Texture::Middle FindMiddle(const Bitmap& picture) {
    const int width = picture.Width(), height = picture.Height();
    const int alpha = picture.Pixels().empty() ? -1 : picture.At(width / 2, height / 2).a;
    if (alpha != 0 && alpha != 255) {
        return {};
    }
    const auto isEven = [&](int inset) {
        const int right = width - 1 - inset, bottom = height - 1 - inset;
        for (int y = inset; y <= bottom; ++y) {
            const int step = y == inset || y == bottom || right - inset < 2 ? 1 : right - inset;
            for (int x = inset; x <= right; x += step) {
                if (picture.At(x, y).a != alpha) {
                    return false;
                }
            }
        }
        return true;
    };
    int inset = (std::min(width, height) - 1) / 2;
    while (inset >= 0 && isEven(inset)) {
        --inset;
    }
    // Filtering reaches one pixel further than what is drawn.
    const Vec2 margin = inset < 0 ? Vec2{} : static_cast<float>(inset + 2) / Vec2{width, height};
    return {{margin, 1.0f - margin}, alpha};
}

}

const Bitmap& Texture::Picture() const {
    if (_bitmap.Pixels().empty() && _setup.draw) {
        _bitmap = _setup.draw();
    }
    return _bitmap;
}

const Texture::Middle& Texture::GetMiddle() const {
    if (!_middle) {
        _middle = FindMiddle(Picture());
    }
    return *_middle;
}

void Texture::DropPicture() const {
    if (_setup.draw) {
        GetMiddle(); // While it costs no drawing.
        _bitmap = {};
    }
}
