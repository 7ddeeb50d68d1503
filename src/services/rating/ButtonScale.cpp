/*
 * Tweens the target between its rest and pressed scales as the finger presses, drags on or off the
 * widget, and lifts.
 */
#include "services/rating/ButtonScale.h"

#include "engine/ui/RectTransform.h"

namespace KV::Rate {

void ButtonScale::OnCreate() {
    if (!_setup.tfTarget) {
        _setup.tfTarget = GetEntity();
    }
    _setup.tfTarget->SetLocalScale(_setup.scaleValue.x);
}

void ButtonScale::OnDrag(const PointerEvent& event) {
    SetSwollen(RectTransform::Of(GetEntity()).ScreenRect().Contains(event.position));
}

void ButtonScale::SetSwollen(bool swollen) {
    // Drag events repeat the same state, and restarting the tween for each would be wasted.
    if (std::exchange(_isSwollen, swollen) == swollen) {
        return;
    }
    const float scale = swollen ? _setup.scaleValue.y : _setup.scaleValue.x;
    // Time follows the distance left: 1 to 1.1 at speed 1 takes 0.1 seconds, and turning back
    // halfway takes 0.05.
    const float seconds = std::abs(scale - _setup.tfTarget->LocalScale().x) / _setup.scaleSpeed;
    _tween.Kill();
    _tween = Tween::Scale(_setup.tfTarget, scale, seconds).OnRealTime();
}

}
