/*
 * Turns AppsFlyer's callbacks into a stored verdict on whether the player is organic. Init hooks
 * up the four handlers and starts the service; conversion data then arrives as text, goes through
 * ConversionData::Parse, and ends in SaveStore, in the native banner and in OnInitDone. The
 * failure and attribution handlers just write logs.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "platform/AppsFlyerService.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/ads/NativeBannerController.h"
#include "services/analytics/ConversionData.h"

namespace {

constexpr char kCheckedKey[] = "AppsFlyerManager_IsCheckedUserOrganic";
constexpr char kOrganicKey[] = "AppsFlyerManager_IsUserOrganic";

AppsFlyerService& AppsFlyer() {
    return Platform::Get<AppsFlyerService>();
}

}

bool AppsFlyerManager::IsUserOrganic() {
    return SaveStore::Get(kOrganicKey, false);
}

bool AppsFlyerManager::IsCheckedUserOrganic() {
    return SaveStore::Get(kCheckedKey, false);
}

// The handlers are subscribed before Initialize and Start, so an answer raised during either call
// still finds them.
void AppsFlyerManager::Init() {
    AppsFlyerService& service = AppsFlyer();
    service.onConversionData.Subscribe(this, &AppsFlyerManager::onConversionDataSuccess);
    service.onConversionDataFailed.Subscribe(this, &AppsFlyerManager::onConversionDataFail);
    service.onAppOpenAttribution.Subscribe(this, &AppsFlyerManager::onAppOpenAttribution);
    service.onAppOpenAttributionFailed.Subscribe(this, &AppsFlyerManager::onAppOpenAttributionFailure);
    service.Initialize(ServiceSettings::Get().appsFlyerDevKey, ServiceSettings::Get().packageId);
    service.Start();
    Log::Info("AFinit");
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (_isInit) {
        return;
    }
    AppsFlyer().WriteLog("onConversionDataSuccess", conversionData);
    const std::optional<ConversionData> data = ConversionData::Parse(conversionData);
    if (!data) {
        return;
    }
    // Set after a successful parse, so malformed data leaves a later callback of the same launch
    // free to count.
    _isInit = true;
    Log::Info("[AppsFlyerObjectScript] conversionDataDictionary{}", conversionData);

    // The decision, here and in the native banner's flags.
    const SaveStore::Batch decided;
    // The stored flag outlives the launch, unlike _isInit. If the first data named "applovin_int",
    // organic is stored as false, and a later launch with another source leaves it so, yet still
    // feeds the banner and raises OnInitDone.
    if (!IsCheckedUserOrganic()) {
        SaveStore::Set(kOrganicKey, !data->isPaid);
        SaveStore::Set(kCheckedKey, true);
    }
    NativeBannerController::Instance->NativeAdsBannerView().SetConversionData(conversionData);
    OnInitDone();
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    AppsFlyer().WriteLog("onConversionDataFail", error);
    Log::Info("onConversionDataFail");
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    AppsFlyer().WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyer().WriteLog("onAppOpenAttributionFailure", error);
}
