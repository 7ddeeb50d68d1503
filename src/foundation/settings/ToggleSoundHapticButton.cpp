/*
 * Shows the on or off label and knob sprite at once, then moves the knob to its position, by a
 * short tween or directly.
 */
#include "foundation/settings/ToggleSoundHapticButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kSlideSeconds = 0.1f;

}

void ToggleSoundHapticButton::UpdateUI(bool isAnimate) {
    _setup.txtOnOff[0]->SetActive(IsOn());
    _setup.txtOnOff[1]->SetActive(!IsOn());
    _setup.imgHandle->SetSprite(_setup.sprHandleOnOffs[IsOn() ? 0 : 1]);

    const Ref<RectTransform> handle = _setup.handle;
    const float x = IsOn() ? _setup.posScrollOnOff.x : _setup.posScrollOnOff.y;
    if (isAnimate) {
        const Vec2 to{x, handle->AnchoredPosition().y};
        // On real time, so the knob still slides while game time is stopped.
        Tween::To(handle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, kSlideSeconds)
            .OnRealTime();
    } else {
        handle->SetAnchoredPosition({x, 0});
    }
}
