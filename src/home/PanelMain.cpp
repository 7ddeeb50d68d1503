/*
 * Routes the main screen's taps to the other panels and keeps the shop's dot up to date. Quick
 * play draws a game first and then swaps the main content for the challenge reel. The dot is
 * refreshed when the panel is enabled and through a static action that the shop calls on closing.
 */
#include "home/PanelMain.h"

#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/ChallengeUI.h"
#include "home/PanelGameSelect.h"
#include "home/PanelSetting.h"
#include "home/PanelShop.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/Advertising.h"

#include <algorithm>

namespace Home {

void PanelMain::OnClickQuickPlay() {
    UIHelper::SingleInteractUIWithEffect([this] {
        // QuickPlay leaves the banner alone, so its callers hide it: this one on the tap, the
        // no-money popup when it opens.
        AdmobManager::Instance->HideBanner(true);
        QuickPlay();
    });
}

void PanelMain::OnClickOpenGameSelect() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelGameSelect>(); });
}

void PanelMain::OnClickOpenSetting() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelSetting>(); });
}

void PanelMain::OnClickOpenShop() {
    UIHelper::SingleInteractUIWithEffect([this] {
        UIManager::Instance->Show<PanelShop>({this, &PanelMain::OnShopShown});
    });
}

// The no-money popup calls this too.
void PanelMain::QuickPlay() {
    GameManager::Instance->SelectGameRandom();
    UIManager::Instance->Get<PanelGameSelect>().GetEntity().SetActive(false);
    _setup.mainContent->SetActive(false);
    _setup.challengeUI->Show();
}

void PanelMain::CheckNotiShop() {
    const std::vector<SkinInfo>& skins = DataManager::Instance->SkinInfoSO().SkinsInfo();
    // Without skins the dot keeps the state it had.
    if (skins.empty()) {
        return;
    }
    const int coins = DataManager::Instance->CurrencyData().Coin();
    // With 500 coins, a locked skin at 500 counts and one at 501 does not; an owned skin counts at
    // no price.
    const auto canBuy = [coins](const SkinInfo& skin) { return skin.Price() <= coins && !skin.IsUnlocked(); };
    _setup.iconNotiShop->SetActive(std::ranges::any_of(skins, canBuy));
}

void PanelMain::OnEnable() {
    // Assigned rather than added to, so the action holds one panel's check at a time.
    OnCheckNoti = {this, &PanelMain::CheckNotiShop};
    OnCheckNoti();
}

void PanelMain::OnShopShown() {
    // A shop that was closed while it was still opening must not leave its ad on the main screen.
    if (!UIManager::Instance->Get<PanelShop>().IsClosing()) {
        GlobalObject::Instance->Advertising()->ShowBannerMRec(true);
    }
}

}
