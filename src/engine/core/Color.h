/*
 * A plain value of four floats whose arithmetic works on each component, alpha included. Nothing
 * clamps, so sums and products can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

/// Display (sRGB) components in [0, 1], alpha not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255 / 255 = 1 for red, 128 / 255, about 0.502, for green and 0 for blue.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well, unlike `Shaded`.
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
// White underneath, so mixing it with `kWhite` changes alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};
