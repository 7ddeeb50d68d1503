/*
 * Counts down on real time and calls back when the panel goes off. The routine ends by
 * deactivating the entity, and OnDisable then lifts the pause before it runs the callback.
 */
#include "minigame/panels/PanelRevive.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Label.h"
#include "foundation/core/MiniGameEventManager.h"

namespace MiniGame {
namespace {

constexpr float kZeroShownFor = 0.3f;

}

void PanelRevive::Show(int time, Action onCloseCallback) {
    _onCloseCallback = std::move(onCloseCallback);
    GetEntity().SetActive(true);
    // A countdown still running from an earlier call would close the panel too soon.
    StopRoutines();
    StartRoutine(IE_CountDown(time));
}

Routine PanelRevive::IE_CountDown(int time) {
    _countDownTmp->SetText(std::to_string(time));
    while (time > 0) {
        co_await RealSeconds(1);
        _countDownTmp->SetText(std::to_string(--time));
    }
    co_await RealSeconds(kZeroShownFor);
    GetEntity().SetActive(false);
}

void PanelRevive::OnEnable() {
    EventManager::OnGamePause(this, true);
}

void PanelRevive::OnDisable() {
    EventManager::OnGamePause(this, false);
    // Emptied before the call, so that a callback which shows the panel again keeps its new one.
    const Action onClose = std::exchange(_onCloseCallback, {});
    // Still active means that the whole scene is going, and there is no round to carry on.
    if (!GetEntity().IsActive()) {
        onClose();
    }
}

}
