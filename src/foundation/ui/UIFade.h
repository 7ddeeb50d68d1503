#pragma once

#include "engine/core/Color.h"
#include "foundation/ui/AnimationUI.h"

/// Fades in the colour of the `Image` on its entity. It has no hide.
class UIFade final : public AnimationUI {
public:
    struct Setup {
        Color hideValue = kClear;
        Color showValue = kWhite;
        Ease ease = Ease::Linear;
        float duration = kDefaultDuration;
    };
    explicit UIFade(const Setup& setup)
        : AnimationUI(setup.duration, setup.ease), _hideValue(setup.hideValue), _showValue(setup.showValue) {}

    void Show() override;
    void Hide() override {}

private:
    Color _hideValue, _showValue;
};
