#pragma once

#include "foundation/ui/AnimationUI.h"

/// Grows and shrinks its entity between two local scales, unless the entity is inactive.
class UIScale final : public AnimationUI {
public:
    struct Setup {
        Vec3 hidePos;
        Vec3 showPos{1};
        Ease ease = Ease::Linear;
        float duration = kDefaultDuration;
    };
    explicit UIScale(const Setup& setup)
        : AnimationUI(setup.duration, setup.ease), _hidePos(setup.hidePos), _showPos(setup.showPos) {}

    Vec3 HidePos() const { return _hidePos; }
    Vec3 ShowPos() const { return _showPos; }

    void Show() override { Scale(_hidePos, _showPos); }
    void Hide() override { Scale(_showPos, _hidePos); }

private:
    void Scale(Vec3 from, Vec3 to);

    Vec3 _hidePos, _showPos;
};
