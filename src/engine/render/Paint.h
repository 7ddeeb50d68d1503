#pragma once

#include "engine/core/Color.h"

/// How `MeshBuilder` colours a shape. A plain `Color` is one.
struct Paint {
    /// At the lowest and the highest point of the shape, along its own y; on a flat shape, along its z.
    Color bottom, top;
    float glow = 0;

    constexpr Paint(Color color = kWhite) : bottom(color), top(color) {}
};

constexpr Paint Gradient(Color bottom, Color top) {
    Paint paint{bottom};
    paint.top = top;
    return paint;
}

/// Keeps its colour in shade and at night: for eyes, lanterns and embers.
constexpr Paint Glow(Paint paint, float amount = 1) {
    paint.glow = amount;
    return paint;
}
