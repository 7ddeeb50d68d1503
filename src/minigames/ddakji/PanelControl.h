#pragma once

#include "foundation/ui/UIPanelBase.h"

class CanvasGroup;

namespace MiniGame::DdakjiOnePaper {

class DdakjiOnePaperController;
class ForceBar;

/// Tap to play, then the two steps: the aim and the force bar. Its entity carries a `CanvasGroup`.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        Ref<Entity> tap2Play, step1, step2;
        /// Under `step2`.
        Ref<ForceBar> forceBar;
    };

    explicit PanelControl(const Setup& setup);

    void Tap2Play();
    void Step1Tap();
    void Step2Tap();

private:
    static constexpr int kAimStep = 1, kForceStep = 2;

    void OnCreate() override;
    void OnEnable() override;

    void InitStep1();
    void InitStep2();
    void OnPlayerRevive();
    Routine IE_Miss();
    Routine IE_Slap(bool isWin);

    Ref<DdakjiOnePaperController> _gameController;
    int _currentStep = kAimStep;
    Ref<Entity> _tap2Play;
    Ref<CanvasGroup> _graphicRaycast;
    Ref<Entity> _step1, _step2;
    Ref<ForceBar> _forceBar;
};

}
