#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

/// Where a widget goes in its parent, in canvas units: `At::Top(0, -200).Sized(600, 140)`.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    /// Of the widget's centre from the anchor: x to the right and y up, whichever the anchor.
    Vec2 offset;
    /// Without one, the widget has the usual size of its kind.
    std::optional<Vec2> size;

    Place Sized(float width, float height) const { return {anchorMin, anchorMax, offset, Vec2{width, height}}; }
    Place Sized(float side) const { return Sized(side, side); }
    /// With `usual` as its size, unless it has one.
    Place OrSized(Vec2 usual) const { return {anchorMin, anchorMax, offset, size.value_or(usual)}; }

    RectTransform::Setup Layout() const {
        return {.anchorMin = anchorMin, .anchorMax = anchorMax, .position = offset, .size = size.value_or(Vec2{})};
    }
};

namespace At {

/// `anchor` is a fraction of the parent, from its bottom left.
inline Place Anchor(Vec2 anchor, float x = 0, float y = 0) {
    return {anchor, anchor, {x, y}, {}};
}
inline Place Center(float x = 0, float y = 0) {
    return Anchor({0.5f, 0.5f}, x, y);
}
inline Place Top(float x = 0, float y = 0) {
    return Anchor({0.5f, 1}, x, y);
}
inline Place Bottom(float x = 0, float y = 0) {
    return Anchor({0.5f, 0}, x, y);
}
inline Place Left(float x = 0, float y = 0) {
    return Anchor({0, 0.5f}, x, y);
}
inline Place Right(float x = 0, float y = 0) {
    return Anchor({1, 0.5f}, x, y);
}
inline Place TopLeft(float x = 0, float y = 0) {
    return Anchor({0, 1}, x, y);
}
inline Place TopRight(float x = 0, float y = 0) {
    return Anchor({1, 1}, x, y);
}
inline Place BottomLeft(float x = 0, float y = 0) {
    return Anchor({0, 0}, x, y);
}
inline Place BottomRight(float x = 0, float y = 0) {
    return Anchor({1, 0}, x, y);
}

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Stretched over the parent: `At::Inside({.top = 300, .bottom = Kit::kBannerHeight})`.
inline Place Inside(const Margins& margins) {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    return {{0, 0}, {1, 1}, (low - high) * 0.5f, -(low + high)};
}
inline Place Fill(float margin = 0) {
    return Inside({margin, margin, margin, margin});
}

}
