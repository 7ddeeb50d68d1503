/*
 * Passes touches on to the candy and shows the view of the step that OnActiveStep announces. In
 * the tracing step, press and release start and stop the needle. In the breaking step, a tap hands
 * the force bar's answer to the candy and locks further taps until CoolDownForceBar runs.
 */
#include "minigames/sugar_honeycomb/PanelControl.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/EventManager.h"
#include "minigames/sugar_honeycomb/ForceBar.h"
#include "minigames/sugar_honeycomb/Honeycomb.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kTapLockSeconds = 1;
constexpr int kFailsBeforeSlowSweep = 2;
constexpr float kSlowSweepSeconds = 1.5f;

// Looked up at each touch and not kept, so the panel holds no reference to a candy of its own.
Ref<Honeycomb> Candy() {
    return RunningGame<SugarHoneycombController>()->Honeycomb();
}

}

PanelControl::PanelControl(const Setup& setup)
    : _step1(setup.step1), _step1Tut(setup.step1Tut), _step2(setup.step2), _step2Tut(setup.step2Tut),
      _forceBar(setup.forceBar) {}

void PanelControl::OnEnable() {
    Listen(EventManager::OnActiveStep, &PanelControl::OnActiveStep);
    Listen(MiniGame::EventManager::OnGameOver, &PanelControl::OnGameOver);
}

void PanelControl::OnActiveStep(int step) {
    // The clock may run out in the pause between the steps; a revive announces the step again.
    if (RunningGame()->IsGameOver()) {
        return;
    }
    _step1->SetActive(step == kTracingStep);
    _step2->SetActive(step == kBreakingStep);
    if (step == kBreakingStep) {
        // The count begins at -1, so the first start of this step makes it 0 and the second 1. The
        // third makes it 2, and from then on a sweep is set to 1.5 s.
        if (++_step2FailCount >= kFailsBeforeSlowSweep) {
            _forceBar->SetDuration(kSlowSweepSeconds);
        }
        _forceBar->ResetBar();
    }
}

void PanelControl::OnGameOver() {
    // The touch areas go with their views, until OnActiveStep shows one of them again.
    _step1->SetActive(false);
    _step2->SetActive(false);
}

void PanelControl::Step1OnPointerDown() {
    if (const Ref<Honeycomb> candy = Candy()) {
        _step1Tut->SetActive(false);
        candy->DrawShape();
    }
}

void PanelControl::Step1OnPointerUp() {
    if (const Ref<Honeycomb> candy = Candy()) {
        candy->StopDrawShape();
    }
}

void PanelControl::Step2OnPointerDown() {
    // The old value tells whether the lock was already on; a tap during the lock neither breaks
    // anything nor schedules another unlock.
    if (std::exchange(_isStepCoolDown, true)) {
        return;
    }
    _step2Tut->SetActive(false);
    Candy()->BreakCandy(_forceBar->GetForce());
    CallLater("CoolDownForceBar", kTapLockSeconds, &PanelControl::CoolDownForceBar);
}

void PanelControl::CoolDownForceBar() {
    _isStepCoolDown = false;
    _forceBar->ResetBar();
}

}
