/*
 * Covers the game for a fixed real time after a return. Activating and deactivating the entity
 * triggers AnnounceCover, which pauses and resumes the round, so the bar's end just has to switch
 * the entity off.
 */
#include "services/overlays/PanelBack2Game.h"

#include "engine/core/Log.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/core/Static.h"
#include "foundation/flow/GlobalObject.h"
#include "services/ads/NativeAdsUI.h"
#include "services/overlays/PanelNoInternet.h"

namespace {

constexpr int kMiniGameSceneIndex = 2;

/// The entry and loading scenes, which make up the start, count as one.
int ActiveSceneIndex() {
    const std::string& name = Scenes::ActiveName();
    if (name == SceneNames::kMiniGame) {
        return kMiniGameSceneIndex;
    }
    return name == SceneNames::kHome ? 1 : 0;
}

}

void PanelBack2Game::Show() {
    if (!*Static::FirstLoadingFinish) {
        return;
    }
    GetEntity().SetActive(true);
    // Bar and timer are reset together because OnFrame computes the bar from the timer; with a
    // loading time of 5, an interval of 2.5 gives 0.5. Calling Show again while covered starts the
    // wait over.
    _bar.SetValue(0);
    _loadingInterval = 0;
}

void PanelBack2Game::OnFrame() {
    if (GlobalObject::Instance->PanelNoInternet()->IsShow()) {
        return;
    }
    _loadingInterval += Time::RealDelta();
    _bar.SetValue(_loadingInterval / _loadingTime);
    if (_bar.Value() >= 1) {
        GetEntity().SetActive(false);
    }
}

void PanelBack2Game::AnnounceCover(bool covered) {
    MiniGame::EventManager::OnGamePause(this, covered);
    const int sceneIndex = ActiveSceneIndex();
    Log::Info("Scene index hiện tại: {}", sceneIndex);
    // Native ads are switched off under the cover and on after it in the mini-game scene alone.
    if (sceneIndex == kMiniGameSceneIndex) {
        NativeAdsUI::OnActiveNativeAds(!covered);
    }
}
