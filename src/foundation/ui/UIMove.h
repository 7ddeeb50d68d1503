#pragma once

#include "foundation/ui/AnimationUI.h"

/// Slides the `RectTransform` on its entity between two anchored positions, unless the entity is inactive.
class UIMove final : public AnimationUI {
public:
    struct Setup {
        Vec3 hidePos;
        Vec3 showPos;
        Ease ease = Ease::Linear;
        float duration = kDefaultDuration;
    };
    explicit UIMove(const Setup& setup)
        : AnimationUI(setup.duration, setup.ease), _hidePos(setup.hidePos), _showPos(setup.showPos) {}

    Vec3 HidePos() const { return _hidePos; }
    Vec3 ShowPos() const { return _showPos; }

    void Show() override { Move(_hidePos, _showPos); }
    void Hide() override { Move(_showPos, _hidePos); }
    void HideImmediately();

private:
    void Move(Vec3 from, Vec3 to);

    Vec3 _hidePos, _showPos;
};
