/*
 * Keeps panels at multiples of the pitch and slides their shared parent so that the panel at
 * `_centered` comes to rest in the middle. Dragging moves the content directly and updates the
 * index as it goes, while arrows, wheel and release just choose an index. `OnFrame` then closes
 * the gap once no finger holds the list. The panels must be in the content before `SetUp`, which
 * places them and notes the frame.
 */
#include "engine/ui/SnapList.h"

#include "engine/core/Time.h"

namespace {

constexpr float kSnapSeconds = 0.08f;  ///< for the distance left to fall to 1/e
constexpr float kFlingSeconds = 0.12f; ///< how far ahead a released drag is carried
constexpr float kOvershootGive = 0.35f;

}

void SnapList::OnAttach() {
    RectTransform::Of(GetEntity());
    _content = GetEntity().AddChild("content").Add<RectTransform>(RectTransform::Stretched());
}

void SnapList::OnEnable() {
    if (_setup.previous) {
        Listen(_setup.previous->onClick, &SnapList::GoToPreviousPanel);
    }
    if (_setup.next) {
        Listen(_setup.next->onClick, &SnapList::GoToNextPanel);
    }
}

void SnapList::SetUp() {
    if (PanelCount() == 0) {
        return;
    }
    for (int i = 0; i < PanelCount(); ++i) {
        RectTransform& panel = RectTransform::Of(Panel(i));
        // One that is stretched from top to bottom stays so.
        const bool isStretched = panel.AnchorMin().y != panel.AnchorMax().y;
        panel.Place({.anchorMin = {0.5f, isStretched ? 0 : 0.5f},
                     .anchorMax = {0.5f, isStretched ? 1 : 0.5f},
                     .position = {OffsetOf(i), 0},
                     .size = {panel.Width(), panel.SizeDelta().y}});
    }
    _setUpFrame = Time::Frame();
    _centered = Clamped(_setup.startingPanel);
    SetOffset(OffsetOf(_centered));
    // Announced directly, since `SetCentered` stays silent when the index is unchanged.
    onPanelCentered(_centered, _centered);
}

void SnapList::GoToPanel(int index) {
    SetCentered(Clamped(index));
    if (_setUpFrame == Time::Frame()) {
        SetOffset(OffsetOf(_centered));
    }
}

int SnapList::Clamped(int index) const {
    // The inner `max` keeps the upper bound at 0 for an empty list; `std::clamp` is undefined when
    // its bounds are reversed.
    return std::clamp(index, 0, std::max(0, PanelCount() - 1));
}

void SnapList::SetCentered(int index) {
    if (index != _centered) {
        // `_centered` is already updated when listeners run, so `CenteredPanel` agrees with the
        // first argument.
        onPanelCentered(index, std::exchange(_centered, index));
    }
}

void SnapList::SetOffset(float offset) {
    _content->SetAnchoredPosition({-offset, 0});
    for (int i = 0; i < PanelCount(); ++i) {
        onTransitionEffect(Panel(i), OffsetOf(i) - offset);
    }
}

void SnapList::OnFrame() {
    _drag.Measure();
    const float target = OffsetOf(_centered);
    if (!_drag.IsHeld() && Offset() != target) {
        // Exponential decay, so the glide is equally fast at any frame rate: 520 units away
        // becomes about 191 after 0.08 s.
        const float left = (Offset() - target) * std::exp(-Time::RealDelta() / kSnapSeconds);
        // Decay alone never arrives, so the last unit is jumped; that makes `Offset()` equal the
        // target and ends the updates.
        SetOffset(std::abs(left) < 1 ? target : target + left);
    }
}

void SnapList::OnPointerDown(const PointerEvent& event) {
    _drag.Press(event);
}

void SnapList::OnDrag(const PointerEvent& event) {
    const bool pastAnEnd = Offset() < 0 || Offset() > OffsetOf(PanelCount() - 1);
    // Past either end the content follows at 0.35 of the drag, so 100 units move it 35.
    SetOffset(Offset() - _drag.Drag(event) * (pastAnEnd ? kOvershootGive : 1));
    SetCentered(PanelAt(Offset()));
}

void SnapList::OnPointerUp(const PointerEvent& event) {
    if (_drag.Release(event)) {
        // Picks the panel nearest to where the fling would lead. With a pitch of 520, offset 0 and
        // velocity -3000, that is 360, which rounds to panel 1.
        SetCentered(PanelAt(Offset() - _drag.Velocity() * kFlingSeconds));
    }
}

void SnapList::OnWheel(float notches) {
    if (notches != 0) {
        GoToPanel(_centered + (notches > 0 ? -1 : 1));
    }
}
