/*
 * Switches between the banner layouts by hiding whatever is up, recording the new layout and
 * passing it on to `AdsManager` or `MrecBannerController`. The recorded layout survives hiding,
 * which is what lets `ShowBannerBack2App` restore it.
 */
#include "services/ads/Advertising.h"

#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"

void Advertising::ShowBanner(bool isCheckStatus) {
    Show(EStatusAds::Banner, isCheckStatus);
}

void Advertising::ShowBannerMRec(bool isCheckStatus) {
    Show(EStatusAds::BannerMRec, isCheckStatus);
}

void Advertising::ShowCollapBanner(bool isCheckStatus) {
    Show(EStatusAds::Collap, isCheckStatus);
}

void Advertising::ShowCollapBannerNoReset(bool isCheckStatus) {
    Show(EStatusAds::CollapNoReset, isCheckStatus);
}

void Advertising::Show(EStatusAds layout, bool isCheckStatus) {
    if (isCheckStatus && _status == layout) {
        return;
    }
    // Hiding comes first because the layouts share the bottom of the screen; the MREC of
    // `BannerMRec` would otherwise stay up under a following `Banner`.
    HideBannerMRecCollap();
    _status = layout;
    switch (layout) {
    case EStatusAds::Banner: AdsManager::Instance->ShowBanner(); break;
    case EStatusAds::BannerMRec:
        AdsManager::Instance->ShowBanner();
        AdsManager::Instance->ShowMRecBottomCenterOnBanner();
        break;
    case EStatusAds::Collap: MrecBannerController::Instance->ShowBanner(true); break;
    case EStatusAds::CollapNoReset: MrecBannerController::Instance->ShowBanner(false); break;
    }
}

void Advertising::ShowCollapBannerShow() {
    HideBannerMRecCollap();
    _status = EStatusAds::CollapNoReset;
    AdsManager::Instance->ShowBanner();
}

void Advertising::HideBannerMRecCollap() {
    MrecBannerController::Instance->HideAllBanner();
}

void Advertising::ShowBannerBack2App() {
    if (_status == EStatusAds::CollapNoReset) {
        AdsManager::Instance->ShowBanner();
    } else {
        // Passes false because `_status` already equals the layout asked for, and the check would
        // return without showing anything.
        Show(_status, false);
    }
}
