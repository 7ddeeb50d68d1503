/*
 * Polls the network each frame and opens or closes the no-connection overlay on a change.
 * LoadingOpenGame and PanelBack2Game read IsShow and hold their bars while it is up.
 */
#include "services/overlays/PanelNoInternet.h"

#include "engine/ui/Button.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/flow/GlobalObject.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"
#include "services/remote_config/RemoteConfigControl.h"

void PanelNoInternet::OnCreate() {
    _btnOk->onClick.Subscribe(this, [this] { OnBtnOkClicked(); });
}

void PanelNoInternet::OnFrame() {
    const bool reachable = AdsManager::CheckInternet();
    // The remote switch governs opening alone: an overlay already up still closes when the network
    // returns, even if the switch has gone off.
    if (!_isShow && !reachable && Remote::IsOn(EnumRemoteVarible::offline_play_on_off)) {
        OnShow();
    } else if (_isShow && reachable) {
        OnHide();
    }
}

void PanelNoInternet::OnShow() {
    _content->SetActive(true);
    _isShow = true;
    Advertising& advertising = *GlobalObject::Instance->Advertising();
    // Noted before the banners are hidden, so OnHide can bring back the same layout.
    _statusAds = advertising.Status();
    advertising.HideBannerMRecCollap();
    MiniGame::EventManager::OnGamePause(this, true);
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    _content->SetActive(false);
    AdsManager::Instance->TryToReInit();
    MiniGame::EventManager::OnGamePause(this, false);
    if (_statusAds == EStatusAds::CollapNoReset) {
        AdsManager::Instance->ShowBanner();
    } else {
        // Hiding left the layout recorded as the current one, so the test for that must be off.
        GlobalObject::Instance->Advertising()->Show(_statusAds, false);
    }
}

// The overlay stays up here; OnFrame closes it once the network is reachable.
void PanelNoInternet::OnBtnOkClicked() {
    Platform::Get<Device>().StartActivity("android.settings.WIFI_SETTINGS");
}
