#pragma once

#include "engine/core/Math.h"

#include <string_view>

/// The surface that the game draws on, as its host set it up. Pixels, from the bottom left.
class Screen {
public:
    static Vec2 Size();
    static float Aspect() { return Size().x / Size().y; }
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();
    /// Frames a second that the host should keep to.
    static int TargetFrameRate();

    /// Reads a `--size` option such as "540x960". Throws `std::invalid_argument`.
    static Vec2 ParseSize(std::string_view text);

    static void SetSize(Vec2 size);
    static void SetSafeInsets(float top, float bottom);
    static void SetTargetFrameRate(int rate);
};
