/*
 * Moves the main camera to one of three views by coroutines and tweens, and ends the round once a
 * result view is reached. The moves all go through StartMove, which clears the old one first, so
 * that two of them never pull at the camera together. The action that reports the win or loss
 * travels inside the routine, after its wait.
 */
#include "minigames/ddakji/CameraManager.h"

#include "engine/tween/Tween.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/ddakji/PanelControl.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

constexpr float kIntroDelay = 0.5f;
constexpr float kIntroMoveTime = 1;
/// The turn starts while the camera is still moving.
constexpr float kIntroTurnAfter = 0.5f;
constexpr float kIntroTurnTime = 0.5f;
constexpr float kIntroRest = 0.4f;
constexpr float kResultMoveTime = 1.5f;

}

CameraManager::CameraManager(const Setup& setup)
    : _mainCam(setup.mainCam), _playPos(setup.playPos), _gameLosePos(setup.gameLosePos), _gameWinPos(setup.gameWinPos) {
}

void CameraManager::ShowPlayPos(bool isFirstTime) {
    StartMove(isFirstTime ? IE_Intro() : IE_MoveCamTo(_playPos, {}, 0, true));
}

void CameraManager::ShowGameLose() {
    const Action lose{this, [] { RunningGame()->GameLose(LoseReason::Fail); }};
    StartMove(IE_MoveCamTo(_gameLosePos, lose, kResultMoveTime, false));
}

void CameraManager::ShowGameWin() {
    const Action win{this, [] { RunningGame()->GameWin(); }};
    StartMove(IE_MoveCamTo(_gameWinPos, win, kResultMoveTime, false));
}

void CameraManager::StartMove(Routine move) {
    // Stopping the routine drops a pending win or loss. The tweens need a kill of their own, since
    // they run on without the routine that started them.
    StopRoutines();
    Tween::KillAll(*_mainCam);
    StartRoutine(std::move(move));
}

Routine CameraManager::IE_Intro() {
    MiniGameUIManager::Instance->Hide<PanelControl>();
    co_await Seconds(kIntroDelay);
    Tween::Move(_mainCam, _playPos->Position(), kIntroMoveTime).SetEase(Ease::Linear);
    co_await Seconds(kIntroTurnAfter);
    Tween::Rotate(_mainCam, _playPos->Rotation(), kIntroTurnTime).SetEase(Ease::Linear);
    // The turn starts 0.5 s into the 1 s move and lasts 0.5 s, so both end together; the controls
    // then wait another 0.4 s.
    co_await Seconds(kIntroTurnTime + kIntroRest);
    MiniGameUIManager::Instance->Show<PanelControl>();
}

Routine CameraManager::IE_MoveCamTo(Ref<Entity> target, Action callback, float moveTime, bool snapping) {
    // A cut has nothing to wait for, so moveTime is ignored.
    if (snapping) {
        _mainCam->SetPosition(target->Position());
        _mainCam->SetRotation(target->Rotation());
    } else {
        Tween::Move(_mainCam, target->Position(), moveTime);
        Tween::Rotate(_mainCam, target->Rotation(), moveTime);
        co_await Seconds(moveTime);
    }
    callback();
}

}
