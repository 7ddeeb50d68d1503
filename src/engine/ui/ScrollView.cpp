/*
 * Scrolls by moving the content's anchored y, where 0 shows its top and `MaxOffset` its bottom. A
 * drag moves it directly; on release, the drag's velocity passes to `OnFrame`, which lets it
 * glide, brakes it past an end and springs it back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"

namespace {

constexpr float kGlideSeconds = 0.4f; ///< for the speed to fall to 1/e
constexpr float kSpringSeconds = 0.08f;
constexpr float kBrakeSeconds = 0.025f; ///< past an end
constexpr float kRestSpeed = 10;
constexpr float kOvershootGive = 0.35f;
constexpr float kWheelStep = 160;

}

void ScrollView::OnAttach() {
    GetEntity().Add<RectMask>();
    if (!_content) {
        _content = GetEntity().AddChild("content").Add<RectTransform>(
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    }
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view cannot scroll at all.
    return std::max(0.0f, _content->Height() - GetEntity().Get<RectTransform>().Height());
}

void ScrollView::ScrollTo(float offset) {
    _velocity = 0;
    SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::SetOffset(float offset) {
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
}

void ScrollView::OnFrame() {
    _drag.Measure();
    const float overshoot = Overshoot();
    if (_drag.IsHeld() || (_velocity == 0 && overshoot == 0)) {
        return;
    }
    const float seconds = Time::RealDelta();
    // Exponential decay slows the glide equally over a given time, however many frames that takes.
    _velocity *= std::exp(-seconds / (overshoot == 0 ? kGlideSeconds : kBrakeSeconds));
    if (std::abs(_velocity) < kRestSpeed) {
        _velocity = 0;
    }
    // The exponential alone would never quite arrive, so the last unit is closed in one step and
    // the view can come to rest.
    const float pull = std::abs(overshoot) < 1 ? 1 : 1 - std::exp(-seconds / kSpringSeconds);
    SetOffset(Offset() + _velocity * seconds - overshoot * pull);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    _drag.Press(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Past an end the content follows with only 0.35 of the movement.
    SetOffset(Offset() + _drag.Drag(event) * (Overshoot() == 0 ? 1 : kOvershootGive));
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (_drag.Release(event)) {
        _velocity = _drag.Velocity();
    }
}

void ScrollView::OnWheel(float notches) {
    // One notch away from the player takes an offset of 500 to 340; `ScrollTo` stops at the ends
    // and cancels any glide.
    ScrollTo(Offset() - notches * kWheelStep);
}
