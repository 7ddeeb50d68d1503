#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace MiniGame {

/// A timed-tap gauge: a line sweeps up and down a bar, and a tap must stop it on a green zone of random height and
/// place. It sits on the bar's own rectangle, which must be at least 150 units tall. The line runs on game time.
class ForceBarBase : public Component {
public:
    struct Setup {
        /// Both are children of the bar, anchored to its bottom edge, with their pivots at their centres.
        Ref<RectTransform> line, greenZone;
        /// Seconds from one end of the bar to the other.
        float defaultDuration = 1;
    };
    explicit ForceBarBase(const Setup& setup);

    /// Draws a new green zone and restarts the line from the bottom.
    void ResetBar();
    /// Stops the line, until the next `ResetBar`, and tells whether it is on the green zone.
    bool GetForce();
    /// Takes effect at the next `ResetBar`.
    void SetDuration(float duration) { _duration = duration; }

    const RectTransform& Line() const { return *_line; }
    const RectTransform& GreenZone() const { return *_greenZone; }
    bool IsSweeping() const { return _isSweeping; }

    /// Rectangles that only touch do not overlap.
    static bool IsOverlapping(const RectTransform& rect1, const RectTransform& rect2);
    /// Rotation is not considered.
    static Rect GetWorldRect(const RectTransform& rectTransform);

    /// For its look: the line has stopped, on the zone or off it; the line has restarted.
    Signal<bool> onStopped;
    Signal<> onReset;

protected:
    void SetSweeping(bool sweeping);

private:
    void OnCreate() override;

    Ref<RectTransform> _line, _greenZone;
    Tween _lineAnim;
    float _barHeight = 0;
    float _defaultDuration;
    float _duration = 0;
    bool _isSweeping = false;
};

}
