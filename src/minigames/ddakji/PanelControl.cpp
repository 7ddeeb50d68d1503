/*
 * Drives a round through two taps. The first locks the sweeping aim: a miss throws a tile and
 * leads to the loss view, a hit opens the force step. The second reads the force bar, plays a won
 * or lost slap and passes the result to the camera, which ends the round. The current step is
 * remembered, so that a revive can go back to it.
 */
#include "minigames/ddakji/PanelControl.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/ddakji/CameraManager.h"
#include "minigames/ddakji/DdakjiOnePaperController.h"
#include "minigames/ddakji/ForceBar.h"
#include "minigames/ddakji/Paper.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

constexpr float kMissTime = 1;
constexpr float kSlapDelay = 0.5f;
constexpr float kSlapTime = 1;

}

PanelControl::PanelControl(const Setup& setup)
    : _tap2Play(setup.tap2Play), _step1(setup.step1), _step2(setup.step2), _forceBar(setup.forceBar) {}

void PanelControl::OnCreate() {
    _graphicRaycast = GetEntity().Get<CanvasGroup>();
    _step1->SetActive(false);
    _step2->SetActive(false);
}

void PanelControl::OnEnable() {
    Listen(EventManager::OnGameOver, [this] { _graphicRaycast->SetBlocksTouches(false); });
    Listen(EventManager::OnPlayerRevive, &PanelControl::OnPlayerRevive);
}

void PanelControl::Tap2Play() {
    // Both steps and the revive work through this reference, so it must be set before any of them.
    _gameController = RunningGame<DdakjiOnePaperController>();
    _gameController->StartGame();
    _tap2Play->SetActive(false);
    InitStep1();
}

void PanelControl::InitStep1() {
    _currentStep = kAimStep;
    _gameController->Paper().MoveAim();
    _step1->SetActive(true);
}

void PanelControl::Step1Tap() {
    _step1->SetActive(false);
    if (_gameController->Paper().LockAim()) {
        InitStep2();
    } else {
        StartRoutine(IE_Miss());
    }
}

Routine PanelControl::IE_Miss() {
    _gameController->Paper().ShowAim(false);
    _gameController->Paper().ThrowBluePaper();
    co_await RealSeconds(kMissTime);
    _gameController->CameraManager().ShowGameLose();
}

void PanelControl::InitStep2() {
    _currentStep = kForceStep;
    _gameController->Paper().ShowAim(true);
    _step2->SetActive(true);
    _forceBar->ResetBar();
}

void PanelControl::Step2Tap() {
    // Touches are shut off at once, so that a second tap cannot start another slap during the
    // delay. A revive turns them on again.
    _graphicRaycast->SetBlocksTouches(false);
    // The outcome is fixed at the tap; where the bar stands after the 0.5 s delay has no say.
    StartRoutine(IE_Slap(_forceBar->GetForce()));
}

Routine PanelControl::IE_Slap(bool isWin) {
    co_await Seconds(kSlapDelay);
    _step2->SetActive(false);
    _gameController->Paper().ShowAim(false);
    _gameController->Paper().PlayPaperSlapAnim(isWin);
    co_await Seconds(kSlapTime);
    if (isWin) {
        _gameController->CameraManager().ShowGameWin();
    } else {
        _gameController->CameraManager().ShowGameLose();
    }
}

void PanelControl::OnPlayerRevive() {
    _graphicRaycast->SetBlocksTouches(true);
    // A round lost in the force step resumes there with the aim still locked; only one lost while
    // aiming sweeps again.
    if (_currentStep == kAimStep) {
        InitStep1();
    } else {
        InitStep2();
    }
    _gameController->Paper().PlayIdleAnim();
}

}
