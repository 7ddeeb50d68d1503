/*
 * Controls two interstitial slots and the timing of the collapsible banner. `Init` opens the gate
 * that `Load` checks, hooks up the banner callbacks and requests the first ads. For the banner,
 * `ShowBanner` starts a refresh loop or a single load; a successful load swaps it in for the small
 * banner of `AdsManager`, and `IE_CloseBanner` swaps it back. `_isBannerShowing` records the
 * request and `_isCollapsibleShow` what is on screen, and the callbacks and routines keep the two
 * in step with the small banner.
 */
#include "services/ads/AdmobManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdmobBannerLoader.h"
#include "services/ads/AdmobReports.h"
#include "services/ads/AdsManager.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace {

// In seconds, from the moment the loaded banner is shown.
constexpr float kBannerShowTime = 6;

}

void AdmobManager::Init() {
    if (_isInitialized) {
        return;
    }
    Time::SetScale(1);
    Platform::Get<AdmobNetwork>().RaiseEventsOnMainThread();
    _isInitialized = true;
    _bannerCollapsible->OnLoadFail = {this, &AdmobManager::OnBannerLoadFailed};
    _bannerCollapsible->OnLoadSuccess = {this, &AdmobManager::OnBannerLoaded};

    Log::Info("REQUEST ADS");
    LoadInterstitial();
    LoadInterstitialImage();
    AdmobAOAManager::Instance->LoadAd();
}

void AdmobManager::LoadInterstitial() {
    Load(_interstitialAd, EnumRemoteVarible::INTER_BACKFILL_AD_UNIT_ID, "interstitial ad");
}

void AdmobManager::LoadInterstitialImage() {
    Load(_interstitialImageAd, EnumRemoteVarible::INTER_IMAGE_AD_UNIT_ID, "interstitial image ad");
}

// Empties the slot before the request, so `CanShowInterstitial` is false until the new ad arrives,
// and stays so if the load fails.
void AdmobManager::Load(AdPtr& slot, EnumRemoteVarible adUnit, std::string_view name) {
    if (!_isInitialized) {
        return;
    }
    if (slot) {
        Log::Info("Destroying {}.", name);
        slot.reset();
    }
    Log::Info("Loading {}.", name);
    // `slot` is used after this method has returned. The reference holds because the callers pass
    // members of this object, so a local variable must not be passed.
    const auto keep = [this, &slot](AdPtr ad, const ErrorMessage& error) {
        if (error) {
            Log::Error("Interstitial ad failed to load an ad with error : {}", *error);
        } else if (!ad) {
            Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        } else {
            Log::Info("Interstitial ad loaded with response : {}", AdmobReports::DescribeResponse(*ad));
            AdmobReports::Watch(*this, *ad, {.subject = "Interstitial ad", .format = "interstitial"});
            slot = std::move(ad);
        }
    };
    Platform::Get<AdmobNetwork>().LoadInterstitial(Remote::Text(adUnit), {this, keep});
}

bool AdmobManager::CanShowInterstitial() const {
    return _interstitialAd && _interstitialAd->CanShow();
}

void AdmobManager::ShowInterstitial(const Action& callBackClose) {
    if (CanShowInterstitial()) {
        ShowBackFill(callBackClose, callBackClose);
        return;
    }
    // The caller goes on at once; the ad requested next serves a later call.
    callBackClose();
    LoadInterstitial();
    Log::Error("Interstitial ad is not ready yet.");
}

void AdmobManager::ShowInterstitialForReward(const Action& onWatched) {
    if (CanShowInterstitial()) {
        ShowBackFill(onWatched, {});
    }
}

void AdmobManager::ShowBackFill(const Action& onClosed, const Action& onOpenFailed) {
    Log::Info("Showing interstitial ad.");
    // The callbacks go with this ad, which shows once, so that a request made meanwhile cannot take their place.
    _interstitialAd->onClosed.Subscribe(onClosed);
    // Copies the action, since the reference parameter may be gone by the time the ad reports a
    // failure.
    _interstitialAd->onOpenFailed.Subscribe(this, [onOpenFailed](const std::string&) { onOpenFailed(); });
    _interstitialAd->Show();
}

bool AdmobManager::ShowInterstitialImage() {
    if (!_interstitialImageAd || !_interstitialImageAd->CanShow()) {
        Log::Error("Interstitial ad is not ready yet.");
        return false;
    }
    _interstitialImageAd->Show();
    return true;
}

void AdmobManager::ShowBanner(bool autoRefresh) {
    _isBannerShowing = true;
    // Ends an earlier refresh loop, so that two never run side by side, and also a pending
    // `IE_CloseBanner`.
    StopRoutines();
    if (autoRefresh) {
        StartRoutine(IE_RefreshBanner());
    } else {
        _bannerCollapsible->LoadBanner();
        _bannerCollapsible->ShowBanner();
    }
}

void AdmobManager::HideBanner(bool showMaxBanner) {
    _isBannerShowing = false;
    StopRoutines();
    _bannerCollapsible->HideBanner();
    // `StopRoutines` has cancelled the routine that would have destroyed a banner on screen, so
    // that is done here. The flag is read and cleared in one step.
    if (std::exchange(_isCollapsibleShow, false)) {
        _bannerCollapsible->DestroyBanner();
    }
    if (showMaxBanner) {
        AdsManager::Instance->ShowBanner();
    } else {
        AdsManager::Instance->HideBanner();
    }
}

void AdmobManager::ReloadBanner() {
    if (_isBannerShowing) {
        // Restarts the loop, so a load is requested at once and the interval counts afresh. A
        // banner asked for without refresh gets it from here on.
        ShowBanner(true);
    }
}

Routine AdmobManager::IE_RefreshBanner() {
    co_await Until([this] { return _isInitialized; });
    for (;;) {
        _bannerCollapsible->LoadBanner();
        // `LoadBanner` hides the view, so one that was on screen has to be shown again.
        if (_isCollapsibleShow) {
            _bannerCollapsible->ShowBanner();
        }
        // Read on each pass, so a new remote value applies from the next wait.
        const float interval = Remote::RefreshSeconds(EnumRemoteVarible::time_refresh_banner);
        co_await Seconds(interval);
    }
}

void AdmobManager::OnBannerLoaded() {
    // A load may end after `HideBanner`; its banner then stays hidden.
    if (!_isBannerShowing) {
        return;
    }
    _isCollapsibleShow = true;
    AdsManager::Instance->HideBanner();
    _bannerCollapsible->ShowBanner();
    StartRoutine(IE_CloseBanner());
}

// Runs beside the refresh loop, which goes on. If the banner loads at second 2, it is destroyed at
// second 8, and the next refresh creates a new view.
Routine AdmobManager::IE_CloseBanner() {
    co_await Seconds(kBannerShowTime);
    _isCollapsibleShow = false;
    _bannerCollapsible->DestroyBanner();
    AdsManager::Instance->ShowBanner();
}

// Gives the place back to the small banner, but only while a banner is still asked for.
void AdmobManager::OnBannerLoadFailed() {
    if (!_isBannerShowing) {
        return;
    }
    _isCollapsibleShow = false;
    _bannerCollapsible->HideBanner();
    AdsManager::Instance->ShowBanner();
}
