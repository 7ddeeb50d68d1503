/*
 * Takes a round from the choice of shape to the candy in the scene. A shape left in `_prevShape`
 * by a lost round skips the picker. StartGame fixes the shape in `_tempData`, from which
 * CreateCandy builds the candy, and a loss copies it back for the next round.
 */
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"

#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigames/sugar_honeycomb/EventManager.h"
#include "minigames/sugar_honeycomb/Honeycomb.h"
#include "minigames/sugar_honeycomb/PanelSelectShape.h"

namespace MiniGame::SugarHoneycomb {

SugarHoneycombController::SugarHoneycombController(Setup setup)
    : MiniGameController(std::move(setup.round)), _shapeInfoSO(std::move(setup.shapeInfoSO)) {}

void SugarHoneycombController::OnStart() {
    MiniGameController::OnStart();
    NextStep();
    SoundManager::PlayAudioLoop(SoundType::Music_Honeycomb, {this, [this] { return !IsGameOver(); }});
    if (*_prevShape) {
        ForceStartGame();
    } else {
        MiniGameUIManager::Instance->Show<PanelSelectShape>();
    }
}

void SugarHoneycombController::StartGame(std::optional<HoneycombData> data) {
    // The exchange sets the flag and tests its old value in one step, so a later call can't
    // replace the shape or make a second candy.
    if (std::exchange(_isGameStart, true)) {
        return;
    }
    _tempData = std::move(data).value_or(_shapeInfoSO.GetRandomUnlockedData());
    CreateCandy();
    MiniGame::EventManager::OnGameStart();
}

void SugarHoneycombController::ForceStartGame() {
    MiniGameUIManager::Instance->Hide<PanelSelectShape>();
    // Emptying `_prevShape` here makes one loss skip the picker once.
    StartGame(std::exchange(*_prevShape, std::nullopt));
}

void SugarHoneycombController::NextStep() {
    if (EventManager::OnActiveStep.HasListeners()) {
        EventManager::OnActiveStep(++_currentStep);
    }
}

void SugarHoneycombController::CreateCandy() {
    _honeycomb = Instantiate(_tempData.value().HoneycombPrefab(), GetEntity());
}

void SugarHoneycombController::OnGameLose(float delayShowLose) {
    MiniGameController::OnGameLose(delayShowLose);
    *_prevShape = _tempData;
}

void SugarHoneycombController::OnRevivePlayer() {
    if (_currentStep > kTracingStep) {
        _honeycomb->ResetShape();
    } else {
        _honeycomb->GetEntity().Destroy();
        CreateCandy();
    }
    // NextStep raises the step again before announcing it, so with a listener step 3 drops to 2
    // and is announced as 3 once more.
    --_currentStep;
    NextStep();
    ResetTime();
    ShowReviveCountdown();
}

}
