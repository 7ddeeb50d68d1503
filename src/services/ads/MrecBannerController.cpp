/*
 * Fills the bottom of the screen with either an MREC in its zone or the small banner. A layout
 * request first passes the rating, remote and organic checks; then a routine opens the zone at the
 * end of the frame, and a second routine closes it after a remotely set time and gives the place
 * back to the small banner. At home the first routine keeps running and tries to open the zone
 * again after each interval. Both run on timers, so hiding stops them before it touches the zone.
 */
#include "services/ads/MrecBannerController.h"

#include "engine/ui/Canvas.h"
#include "platform/Platform.h"
#include "services/ads/AboveBanners.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/rating/RatingGate.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace {

MediatedAdView& MRec() {
    return Platform::Get<MediationNetwork>().MRec();
}

}

// The ad's size is in pixels and the header is already in canvas units, so just the ad is divided
// by the scale: 750 pixels at a scale of 3 give 250 + 125 = 375.
float MrecBannerController::ZoneHeight() {
    return AdsManager::GetMRecPixelSize().y / Canvas::ScaleFactor() + kHeaderHeight;
}

void MrecBannerController::ShowBanner(bool isInHome) {
    if (!RatingGate::IsOpen()) {
        AdsManager::Instance->ShowBanner();
        return;
    }
    _isShow = true;
    // Timers left from an earlier layout could otherwise open or close the zone in the middle of
    // the new one.
    StopRoutines();
    if (!Remote::IsOn(EnumRemoteVarible::mrec_banner_on_off) || AppsFlyerManager::IsUserOrganic()) {
        AdsManager::Instance->ShowBanner();
        return;
    }
    StartRoutine(IE_Refresh(isInHome));
}

void MrecBannerController::ShowSmallBanner() {
    _isShow = true;
    AdsManager::Instance->ShowBanner();
}

Routine MrecBannerController::IE_Refresh(bool isInHome) {
    co_await EndOfFrame();
    OpenZone();
    if (!isInHome) {
        co_return;
    }
    for (;;) {
        const float interval = Remote::RefreshSeconds(EnumRemoteVarible::time_refresh_mrec_banner);
        co_await RealSeconds(interval);
        OpenZone();
    }
}

void MrecBannerController::OpenZone() {
    AdsManager& ads = *AdsManager::Instance;
    // Leaves an open MREC to the close timer it already has; going on would start a second one.
    if (ads.IsMrecShow()) {
        return;
    }
    // A screen too short for the zone and the controls above it keeps the small banner.
    if (!AboveBanners::LeaveRoomFor(ZoneHeight())) {
        ads.ShowBanner();
        return;
    }
    if (!ads.IsMrecLoaded()) {
        ads.LoadMREC();
    } else if (!ads.IsIntersFakeShow()) {
        MRec().SetPosition(AdViewPosition::BottomCenter);
        MRec().Show();
        RectTransform& rect = *_setup.nativeBannerRect;
        rect.SetSize({rect.Width(), ZoneHeight()});
        // The pivot is at the centre, so lifting it by half the height puts the lower edge on the
        // anchor: a zone 375 high sits at 187.5.
        rect.SetAnchoredPosition({0, ZoneHeight() / 2});
        _setup.mrecBannerZone->SetActive(true);
        ads.HideBanner();
    }
    StartRoutine(IE_AutoClose());
}

Routine MrecBannerController::IE_AutoClose() {
    const float shown = Remote::Seconds(EnumRemoteVarible::time_auto_close_mrec_banner);
    co_await RealSeconds(shown);
    CloseMrecBanner();
}

void MrecBannerController::CloseMrecBanner() {
    AdsManager::Instance->HideMRec();
    _setup.mrecBannerZone->SetActive(false);
    AdsManager::Instance->ShowBanner();
}

void MrecBannerController::HideMrecCollap() {
    StopRoutines();
    CloseMrecBanner();
}

void MrecBannerController::HideAllBanner() {
    _isShow = false;
    StopRoutines();
    AdsManager::Instance->HideMRec();
    _setup.mrecBannerZone->SetActive(false);
    AdsManager::Instance->HideBanner();
}
