/*
 * Converts pictures between encoded files and a tightly packed array of RGBA pixels. `Decode`
 * brings what SDL loads to one byte layout and copies it in, and `SavePng` lends the array to SDL
 * for encoding. Both rely on `Pixel` being four bytes in the order of `SDL_PIXELFORMAT_RGBA32`.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Assets.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name, int width, int height) {
    Surface decoded{nullptr, SDL_FreeSurface};
    if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        if (IMG_isPNG(stream)) {
            decoded.reset(IMG_LoadPNG_RW(stream));
        } else if (IMG_isSVG(stream)) {
            decoded.reset(IMG_LoadSizedSVG_RW(stream, width, height));
        }
        SDL_RWclose(stream);
    }
    // A colour key marks transparent pixels without using their alpha, so such a surface is
    // converted even if its layout fits. A failed conversion leaves null, which is caught below
    // along with unknown formats.
    if (decoded && (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(decoded.get()))) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    const Surface rgba = std::move(decoded);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        throw AssetError(fmt::format("{}: this picture is malformed", name));
    }
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so `pitch` can exceed the width in bytes and the copy goes row by
        // row.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::Crop(int width, int height) {
    width = std::min(width, _width);
    _height = std::min(height, _height);
    // Closes up the rows in place: from width 4 to 2, row 1 moves from index 4 to 2. Going from
    // the top, no row is overwritten before it has moved. `At` needs the old `_width` until the
    // loop is done.
    for (int y = 1; y < _height && width < _width; ++y) {
        std::copy_n(&At(0, y), width, &_pixels[static_cast<std::size_t>(y) * width]);
    }
    _width = width;
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                             _width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    // Encoded in memory, because SDL does not report a write that fails part way.
    std::vector<char> encoded(2 * _pixels.size() * sizeof(Pixel) + 1024);
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const bool isEncoded = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    const auto size = SDL_RWtell(stream);
    SDL_RWclose(stream);
    // The file is opened only once encoding has succeeded. The flush brings out write errors that
    // buffering would hide.
    if (!isEncoded || !std::ofstream(file, std::ios::binary).write(encoded.data(), size).flush()) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture", file.string()));
    }
}
