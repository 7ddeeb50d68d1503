/*
 * Late each frame, the button's pressed and interactable flags become a depth, a tint and a grey
 * switch. Only the change in depth is applied, added to the rects as they stand.
 */
#include "content/ui/ButtonBody.h"

#include "engine/core/Time.h"

namespace {

constexpr float kRiseSeconds = 0.08f;

}

void ButtonBody::OnAttach() {
    _grey = GetEntity().Add<Greyscale>();
    _grey->SetEnabled(false);
}

void ButtonBody::OnLateFrame() {
    const auto& button = GetEntity().Get<Button>();
    // A press sinks at once; a release climbs back at constant speed, the full sink in 0.08 real
    // seconds.
    const float depth =
        button.IsPressed() ? _setup.sink : MoveTowards(_depth, 0.0f, _setup.sink * Time::RealDelta() / kRiseSeconds);
    if (depth != _depth) {
        Lower(depth - _depth);
        _depth = depth;
    }
    _grey->SetEnabled(!button.IsInteractable());
    if (_setup.face) {
        const Colors& colors = button.IsInteractable() ? _setup.usual : _setup.disabled;
        _setup.face->SetColor(colors.face);
        _setup.lip->SetColor(colors.lip);
    }
}

void ButtonBody::Lower(float distance) const {
    // The body's top comes down while its bottom stays; the face keeps its height, and so covers the lip.
    const auto reshape = [distance](RectTransform& rect, float growth) {
        rect.SetSizeDelta(rect.SizeDelta() + Vec2{0, growth});
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, distance / 2});
    };
    // A distance of 10 takes 10 from the body's height and lowers its centre by 5.
    reshape(*_setup.body, -distance);
    if (_setup.face) {
        reshape(_setup.face->GetRect(), distance);
    }
}
