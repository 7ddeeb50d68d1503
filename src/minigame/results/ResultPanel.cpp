/*
 * Handles the two corner clicks and covers the change to another round: the panel stays up for a
 * moment over the fresh round, and then hides itself.
 */
#include "minigame/results/ResultPanel.h"

#include "engine/tween/Tween.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/GoHome.h"
#include "home/PanelSetting.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {
namespace {

constexpr float kHideDelay = 0.5f;

}

void ResultPanel::OnClickSetting() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelSetting>(); });
}

void ResultPanel::OnClickHome() {
    UIHelper::SingleInteractUIWithEffect(GoHomeFromGame);
}

void ResultPanel::GoOnToNextGame() {
    if (GamePlayManager::Instance->StartNextGame()) {
        HideOverNewRound(TimeBase::Game);
    }
}

void ResultPanel::HideOverNewRound(TimeBase base) {
    // The block is lifted by the callback of `Hide`, so it spans the delay and the hiding;
    // whatever cuts that chain short must lift it too.
    Global::EventManager::BlockUIRaycast(true);
    const Tween delay = Tween::After(this, kHideDelay, [this] {
        Hide({this, [] { Global::EventManager::BlockUIRaycast(false); }});
    });
    if (base == TimeBase::Real) {
        delay.OnRealTime();
    }
}

}
