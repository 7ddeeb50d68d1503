#pragma once

#include "engine/ui/PointerReceiver.h"

#include <optional>

/// Follows the first finger that holds a scrolling widget along one axis, and measures its speed. Canvas units and
/// real time.
class DragTracker {
public:
    /// `axis` is 0 for x and 1 for y.
    explicit DragTracker(int axis) : _axis(axis) {}

    bool IsHeld() const { return _finger.has_value(); }
    /// Smoothed over the last few frames, and kept after the finger lifts.
    float Velocity() const { return _velocity; }

    void Press(const PointerEvent& event);
    /// How far the holding finger moved; 0 for any other.
    float Drag(const PointerEvent& event);
    /// Whether it was the holding finger.
    bool Release(const PointerEvent& event);
    /// Once a frame.
    void Measure();

private:
    int _axis;
    std::optional<int> _finger;
    float _moved = 0, _velocity = 0;
};
