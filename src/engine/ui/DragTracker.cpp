/*
 * Sums the holding finger's movement between frames and turns it into a smoothed speed, ignoring
 * other fingers until it lifts.
 */
#include "engine/ui/DragTracker.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kSmoothingSeconds = 0.05f;

}

void DragTracker::Press(const PointerEvent& event) {
    if (!_finger) {
        _finger = event.finger;
        _moved = _velocity = 0;
    }
}

float DragTracker::Drag(const PointerEvent& event) {
    const float distance = _finger == event.finger ? event.delta[_axis] / Canvas::ScaleFactor() : 0;
    _moved += distance;
    return distance;
}

bool DragTracker::Release(const PointerEvent& event) {
    if (_finger != event.finger) {
        return false;
    }
    // Counts movement since the last `Measure`, which needs the finger still set.
    if (_moved != 0) {
        Measure();
    }
    _finger.reset();
    return true;
}

void DragTracker::Measure() {
    const float seconds = Time::RealDelta();
    if (_finger && seconds > 0) {
        // The old speed's weight depends on elapsed time, not frame count: after 0.05 s it is
        // about 0.37.
        _velocity = Lerp(std::exchange(_moved, 0.0f) / seconds, _velocity, std::exp(-seconds / kSmoothingSeconds));
    }
}
