/*
 * Shows the player's coins against a skin's price, and hides the banner while doing so. Play
 * closes the popup and the shop before it starts a quick game on the main panel; close only
 * switches the popup off.
 */
#include "home/PopupNoMoney.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/PanelMain.h"
#include "home/PanelShop.h"
#include "services/ads/AdmobManager.h"
#include "services/analytics/AdjustManager.h"

#include <fmt/core.h>

namespace Home {

void PopupNoMoney::Show(int skinPrice) {
    // Both are cast first, as whole-number division would drop the share. With 30 coins and a
    // price of 120 it is 0.25, so the fill is 0.75 and the text 25%.
    const float owned =
        static_cast<float>(DataManager::Instance->CurrencyData().Coin()) / static_cast<float>(skinPrice);
    _setup.coinFill->SetFillAmount(1 - owned);
    _setup.coinFillTmp->SetText(fmt::format("{}%", RoundToInt(owned * 100)));
    GetEntity().SetActive(true);
    SetUI();
    AdmobManager::Instance->HideBanner(true);
}

void PopupNoMoney::SetUI() {
    _setup.native->SetActive(!AdjustManager::IsUserOrganic());
}

void PopupNoMoney::OnClickPlay() {
    UIHelper::SingleInteractUIWithEffect([this] {
        GetEntity().SetActive(false);
        UIManager::Instance->Hide<PanelShop>();
        UIManager::Instance->Get<PanelMain>().QuickPlay();
    });
}

void PopupNoMoney::OnClickClose() {
    UIHelper::SingleInteractUIWithEffect([this] { GetEntity().SetActive(false); });
}

}
