#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::SugarHoneycomb {

class ForceBar;

/// Turns a held finger into tracing, and taps into breaking.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        /// The view of each step with its touch area, and the hint that the first touch hides.
        Ref<Entity> step1, step1Tut, step2, step2Tut;
        Ref<ForceBar> forceBar;
    };
    explicit PanelControl(const Setup& setup);

    void Step1OnPointerDown();
    void Step1OnPointerUp();
    /// Ignored for a second after each tap.
    void Step2OnPointerDown();

private:
    void OnEnable() override;
    void OnActiveStep(int step);
    void OnGameOver();
    void CoolDownForceBar();

    bool _isStepCoolDown = false;
    Ref<Entity> _step1, _step1Tut, _step2, _step2Tut;
    Ref<ForceBar> _forceBar;
    /// The starts of the second step so far, less one.
    int _step2FailCount = -1;
};

}
