#include "engine/render/gl/TextureUpload.h"

#include <GLES3/gl3.h>

namespace Gl {
namespace {

constexpr int kRowsAtOnce = 32;

Pixel Premultiplied(Pixel pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixel;
}

bool IsWhiteOrClear(Pixel pixel) {
    return pixel.a == 0 || (pixel.r & pixel.g & pixel.b) == 255;
}

/// In strips, so that there is never another whole copy. GL's rows run from the bottom.
template <class Convert>
std::size_t Send(const Bitmap& picture, GLint storedAs, GLenum format, Convert convert) {
    const int width = picture.Width(), height = picture.Height();
    std::vector<std::invoke_result_t<Convert, Pixel>> strip(static_cast<std::size_t>(width) * kRowsAtOnce);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storedAs, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    for (int first = 0; first < height; first += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, height - first);
        auto next = strip.begin();
        for (int row = first; row < first + rows; ++row) {
            next = std::ranges::transform(std::span(&picture.At(0, height - 1 - row), width), next, convert).out;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, format, GL_UNSIGNED_BYTE, strip.data());
    }
    return picture.Pixels().size() * sizeof(strip[0]);
}

}

std::size_t Upload(const Texture& texture) {
    const Bitmap& picture = texture.Picture();
    const bool white = std::ranges::all_of(picture.Pixels(), IsWhiteOrClear);
    const std::size_t bytes = white
                                  ? Send(picture, GL_R8, GL_RED, [](Pixel pixel) { return pixel.a; })
                                  : Send(picture, GL_RGBA8, GL_RGBA, [](Pixel pixel) { return Premultiplied(pixel); });
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, white ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, white ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, white ? GL_RED : GL_ALPHA);

    const Texture::Setup& setup = texture.GetSetup();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, setup.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, setup.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, setup.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (setup.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return bytes;
}

}
