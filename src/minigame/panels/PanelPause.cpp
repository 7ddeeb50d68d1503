/*
 * Pauses the round while the panel is enabled, and shows the plain banner in place of the ad
 * layout it found. Closing the panel puts that layout back.
 */
#include "minigame/panels/PanelPause.h"

#include "foundation/core/MiniGameEventManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/ui/UIHelper.h"
#include "home/GoHome.h"
#include "services/ads/AdsManager.h"

namespace MiniGame {

void PanelPause::OnEnable() {
    EventManager::OnGamePause(this, true);
    Advertising& advertising = *GlobalObject::Instance->Advertising();
    // Read before ShowBanner, so that it holds the earlier layout and not the panel's own.
    _statusAds = advertising.Status();
    advertising.ShowBanner(true);
}

void PanelPause::OnDisable() {
    EventManager::OnGamePause(this, false);
}

void PanelPause::OnClickClose() {
    AdsManager::Instance->ShowInterstitial({}, "Close_Popup", false);
    Advertising& advertising = *GlobalObject::Instance->Advertising();
    // A layout that was already the plain banner needs no call.
    if (_statusAds == EStatusAds::CollapNoReset) {
        advertising.ShowCollapBannerShow();
    } else if (_statusAds != EStatusAds::Banner) {
        advertising.Show(_statusAds, true);
    }
    UIPanelBase::OnClickClose();
}

void PanelPause::OnClickHome() {
    UIHelper::SingleInteractUIWithEffect(GoHomeFromGame);
}

}
