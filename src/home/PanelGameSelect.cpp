/*
 * Fills a scroll view with one tile per game, in the container's order and with the placeholders
 * last, and answers the close and settings taps. Closing asks for an interstitial first; the panel
 * hides in the ad's callback, not on the tap.
 */
#include "home/PanelGameSelect.h"

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/DataManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/MiniGameUIItem.h"
#include "home/PanelSetting.h"
#include "services/ads/AdsManager.h"

namespace Home {

namespace {

constexpr int kPlaceholderCount = 2;

}

void PanelGameSelect::ShowImmediate() {
    GetEntity().SetActive(true);
    Anim()->Play("Show_immediate");
}

void PanelGameSelect::OnClickClose() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowInterstitial({this, [this] { Hide(); }}, "Close_list_minigame", false);
    });
}

void PanelGameSelect::OnClickSetting() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelSetting>(); });
}

void PanelGameSelect::OnCreate() {
    Entity& content = _setup.miniGameScrollView->Content();
    // Bound by reference because each tile keeps a pointer to its entry; a copy would be gone
    // after its pass.
    for (const MiniGameInfo& game : DataManager::Instance->MiniGameContainerSO().MiniGamesInfo()) {
        Instantiate(_setup.miniGameUIPrefab, content).SetupUI(game);
    }
    for (int i = 0; i < kPlaceholderCount; ++i) {
        Instantiate(_setup.newGamePrefab, content);
    }
}

}
