/*
 * Runs the opening of a round in one routine: draw the weak panels, light the safe ones, wait,
 * start the game. The highlight calls then serve the X-ray and the revive too.
 */
#include "minigames/hopscotch/BridgeController.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kSetupDelay = 1;

}

void BridgeController::OnEnable() {
    Listen(MiniGame::EventManager::OnGameLose, &BridgeController::OnGameLose);
}

Routine BridgeController::IE_SetupBridge() {
    co_await Seconds(kSetupDelay);
    for (const BridgeStep& step : Steps()) {
        // One toss sets both panels, so a step has exactly one weak panel and can always be
        // crossed.
        const bool leftIsWeak = Random::Chance(0.5f);
        step.LeftGlass->Setup(leftIsWeak);
        step.RightGlass->Setup(!leftIsWeak);
    }
    HighLightPath(_setup.initHighLightTime);
    // The same time as the highlight, so play begins as the path goes dark.
    co_await Seconds(_setup.initHighLightTime);
    RunningGame()->StartGame();
}

void BridgeController::HighLightPath(float showTime) const {
    for (const BridgeStep& step : Steps()) {
        step.ShowHighLight(showTime);
    }
}

void BridgeController::OnGameLose() const {
    for (const BridgeStep& step : Steps()) {
        step.DisableHighLight();
    }
}

void BridgeController::ShowGlassBreakFX(Vec3 position) const {
    _setup.glassBreakFX->GetEntity().SetPosition(position);
    _setup.glassBreakFX->Play();
}

}
