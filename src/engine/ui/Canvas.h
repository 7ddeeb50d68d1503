#pragma once

#include "engine/ui/RectTransform.h"

/// The root of a screenful of widgets, drawn over the scene: parents first, then children in order. It is `kWidth`
/// units wide and as tall as the screen's shape makes it, with its origin at the centre. It gives its entity a
/// rectangle. While the app is paused it takes touches only if its entity runs while paused.
class Canvas final : public Component {
public:
    static constexpr float kWidth = 1080;

    struct Setup {
        /// Higher draws later and takes touches first. Among equals, the canvas added last is on top.
        int sortingOrder = 0;
    };
    Canvas() = default;
    explicit Canvas(const Setup& setup) : _sortingOrder(setup.sortingOrder) {}

    /// Pixels per canvas unit.
    static float ScaleFactor();
    static Vec2 Size();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Between the world positions of its widgets and pixels from the bottom left.
    Mat4 WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixels) const;

private:
    void OnAttach() override;

    int _sortingOrder = 0;
};
