/*
 * Keeps one app-open ad in stock. `LoadAd` empties the slot and requests an ad, `OnLoadEnded`
 * stores it with its expiry and reporting, and `ShowAd` shows it while it is valid. Closing the ad
 * starts the cycle again.
 */
#include "services/ads/AdmobAOAManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdmobReports.h"
#include "services/ads/AdsManager.h"
#include "services/remote_config/RemoteConfigControl.h"

void AdmobAOAManager::LoadAd() {
    if (_appOpenAd) {
        Log::Info("Destroying app open ad.");
        _appOpenAd.reset();
    }
    Log::Info("Loading app open ad.");
    Platform::Get<AdmobNetwork>().LoadAppOpenAd(Remote::Text(EnumRemoteVarible::OPEN_AD_UNIT_ID),
                                                {this, &AdmobAOAManager::OnLoadEnded});
}

// Only a load that brings an ad fills the slot; after either failure it stays as `LoadAd` left it,
// empty.
void AdmobAOAManager::OnLoadEnded(std::shared_ptr<AdmobFullScreenAd> ad, const ErrorMessage& error) {
    if (error) {
        Log::Error("App open ad failed to load an ad with error : {}", *error);
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    Log::Info("App open ad loaded with response : {}", AdmobReports::DescribeResponse(*ad));
    _appOpenAd = std::move(ad);
    // Validity counts from the end of the load: an ad that arrives at 10:00 is refused from 14:00
    // on.
    _expireTime = Time::Now() + TIMEOUT;
    AdmobReports::Watch(*this, *_appOpenAd, {.subject = "App open ad", .format = "appopen"});
    _appOpenAd->onClosed.Subscribe(this, [this] {
        LoadAd();
        AdsManager::Instance->SetTimeCloseAOA(Time::Now());
    });
}

void AdmobAOAManager::ShowAd() {
    if (!_appOpenAd || !_appOpenAd->CanShow() || Time::Now() >= _expireTime) {
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    _appOpenAd->Show();
}
