#pragma once

#include "foundation/ui/AnimationUI.h"

/// Fades the `CanvasGroup` on its entity. A show takes over from a running fade; a hide during one is ignored.
class UIFadeCanvasGroup final : public AnimationUI {
public:
    struct Setup {
        float hideValue = 0;
        float showValue = 1;
        Ease ease = Ease::Linear;
        float duration = kDefaultDuration;
    };
    explicit UIFadeCanvasGroup(const Setup& setup)
        : AnimationUI(setup.duration, setup.ease), _hideValue(setup.hideValue), _showValue(setup.showValue) {}

    void Show() override;
    void Hide() override;

private:
    void Fade(float from, float to);

    float _hideValue, _showValue;
};
