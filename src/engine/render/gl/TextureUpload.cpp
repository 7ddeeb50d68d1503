/*
 * Fills the texture bound to GL_TEXTURE_2D with either one byte or four for each texel. Upload
 * chooses the format from the pixels, Send converts and flips the rows and adds the smaller
 * levels, and Upload then sets how the texture is read. The caller has to bind the texture first,
 * as Device::Bind does.
 */
#include "engine/render/gl/TextureUpload.h"

#include <GLES3/gl3.h>

namespace Gl {
namespace {

constexpr int kRowsAtOnce = 32;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: a channel of 200 at alpha 99 gives 19927 / 255, so 78,
    // where plain division would give 77.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixel;
}

bool IsWhiteOrClear(Pixel pixel) {
    // The bitwise AND is 255 only when all three channels are. A clear pixel may have any colour,
    // since premultiplying makes it zero.
    return pixel.a == 0 || (pixel.r & pixel.g & pixel.b) == 255;
}

std::uint8_t Mean(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    // The sum is an int and cannot overflow a byte; adding 2 rounds, so 255, 255, 0 and 0 give
    // 128.
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    Pixel mean;
    mean.r = Mean(a.r, b.r, c.r, d.r);
    mean.g = Mean(a.g, b.g, c.g, d.g);
    mean.b = Mean(a.b, b.b, c.b, d.b);
    mean.a = Mean(a.a, b.a, c.a, d.a);
    return mean;
}

/// Each texel the mean of two by two of `texelAt`'s; a side of one stays one. It sets `size` to the new one.
template <class Texel, class TexelAt>
std::vector<Texel> Halved(glm::ivec2& size, TexelAt texelAt) {
    // Rounds down but not below one, which is the size GL demands of the next level: 6 by 1
    // becomes 3 by 1.
    const glm::ivec2 half = glm::max(size / 2, 1);
    std::vector<Texel> smaller(static_cast<std::size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        const int below = 2 * y, above = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            // The limit matters when a side is one: the same texel is then counted twice.
            const int left = 2 * x, right = std::min(2 * x + 1, size.x - 1);
            smaller[static_cast<std::size_t>(y) * half.x + x] =
                Mean(texelAt(left, below), texelAt(right, below), texelAt(left, above), texelAt(right, above));
        }
    }
    // Only now, because the loops still need the old size for their limits.
    size = half;
    return smaller;
}

/// In strips, so that there is never another whole copy, and then the smaller levels when it has mipmaps: made here,
/// because the software renderer would first compile a shader to make them, which takes longer than all the
/// averaging. GL's rows run from the bottom.
template <class Convert>
std::size_t Send(const Bitmap& picture, bool mipmaps, GLint storedAs, GLenum format, Convert convert) {
    const int width = picture.Width(), height = picture.Height();
    std::vector<std::invoke_result_t<Convert, Pixel>> strip(static_cast<std::size_t>(width) * kRowsAtOnce);
    // Rows are packed tightly. With GL's default of 4, a one-byte row 5 wide would be read as if
    // it were 8 long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reserves the storage only; the strips fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, storedAs, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    for (int first = 0; first < height; first += kRowsAtOnce) {
        // The last strip may be shorter: a height of 70 goes in strips of 32, 32 and 6.
        const int rows = std::min(kRowsAtOnce, height - first);
        auto next = strip.begin();
        for (int row = first; row < first + rows; ++row) {
            // Turns the picture over: at a height of 100, GL's row 0 is the picture's row 99.
            next = std::ranges::transform(std::span(&picture.At(0, height - 1 - row), width), next, convert).out;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, format, GL_UNSIGNED_BYTE, strip.data());
    }
    using Texel = decltype(strip)::value_type;
    std::vector<Texel> level;
    glm::ivec2 size{width, height};
    // Goes on down to one by one, because mipmap filtering needs the whole chain: 8 by 2 is
    // followed by 4 by 1, 2 by 1 and 1 by 1.
    for (int index = 1; mipmaps && size != glm::ivec2{1}; ++index) {
        const int larger = size.x;
        // Later levels are made from the one before, whose width is `larger`. Halved returns a new
        // vector, so `level` can be read until it is replaced.
        level =
            index == 1
                ? Halved<Texel>(size, [&](int x, int y) { return convert(picture.At(x, height - 1 - y)); })
                : Halved<Texel>(size, [&](int x, int y) { return level[static_cast<std::size_t>(y) * larger + x]; });
        glTexImage2D(GL_TEXTURE_2D, index, storedAs, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, level.data());
    }
    return picture.Pixels().size() * sizeof(strip[0]);
}

}

std::size_t Upload(const Texture& texture) {
    const Bitmap& picture = texture.Picture();
    const Texture::Setup& setup = texture.GetSetup();
    // Premultiplied white has all four channels equal to its alpha, and clear pixels are all zero,
    // so one channel holds everything.
    const bool white = std::ranges::all_of(picture.Pixels(), IsWhiteOrClear);
    const std::size_t bytes =
        white ? Send(picture, setup.mipmaps, GL_R8, GL_RED, [](Pixel pixel) { return pixel.a; })
              : Send(picture, setup.mipmaps, GL_RGBA8, GL_RGBA, [](Pixel pixel) { return Premultiplied(pixel); });
    // Lets a shader read the single channel as all four. It is set in the other case too, because
    // a texture that changes is uploaded again under the same name and may switch format.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, white ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, white ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, white ? GL_RED : GL_ALPHA);

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, setup.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, setup.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // GL's default filter needs mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, setup.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return bytes;
}

}
