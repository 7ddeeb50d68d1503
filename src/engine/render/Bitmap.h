#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

/// A colour in four bytes, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Pixel() = default;
    /// Clamps each component.
    constexpr Pixel(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Pixel, Pixel) = default;

private:
    static constexpr std::uint8_t Byte(float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, and std::lround is not constexpr
        return value > 0 ? static_cast<std::uint8_t>((value < 1 ? value : 1) * 255 + 0.5f) : 0;
    }
};

/// A picture in memory. Rows run from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    /// From the bytes of a PNG or SVG file, which errors call `name`. An SVG is drawn to fit the size, if one is
    /// given. Throws `AssetError`.
    static Bitmap Decode(std::string_view bytes, std::string_view name, int width = 0, int height = 0);
    /// Throws `std::runtime_error`.
    void SavePng(const std::filesystem::path& file) const;

    /// Keeps the top left part, if it is larger than this.
    void Crop(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

private:
    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};
