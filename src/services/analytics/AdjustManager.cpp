/*
 * Starts Adjust and keeps a stored verdict on whether the player is organic. Both callbacks write
 * it through `Decide`: an attribution while no verdict exists, a deferred deep link at any time.
 * The static getters read the store, so they answer without waiting for Adjust.
 */
#include "services/analytics/AdjustManager.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"

namespace {

constexpr char kCheckedKey[] = "AdjustManager_IsCheckedUserOrganic";
constexpr char kOrganicKey[] = "AdjustManager_IsUserOrganic";

// Stores the verdict and the mark that it has been made as one batch. The mark alone would fix the
// default, paid, for good; the verdict alone would be overwritten by the next attribution.
void Decide(bool organic) {
    const SaveStore::Batch decided;
    SaveStore::Set(kOrganicKey, organic);
    SaveStore::Set(kCheckedKey, true);
}

}

bool AdjustManager::IsUserOrganic() {
    return SaveStore::Get(kOrganicKey, false);
}

bool AdjustManager::IsCheckedUserOrganic() {
    return SaveStore::Get(kCheckedKey, false);
}

void AdjustManager::AttribuitionData() {
    const ServiceSettings& settings = ServiceSettings::Get();
    Platform::Get<AdjustService>().Start({
        .appToken = settings.adjustAppToken,
        .environment = settings.adjustEnvironment,
        .logLevel = AdjustService::LogLevel::Info,
        .onAttributionChanged = {this, &AdjustManager::AttributionChangedCallback},
        .onDeferredDeeplink = {this, &AdjustManager::DeferredDeeplinkCallback},
    });
    Log::Info("{}", settings.adjustEnvironment == AdjustEnvironment::Sandbox ? "Sandbox" : "Production");
}

void AdjustManager::AttributionChangedCallback(const AdjustAttribution& attribution) {
    Log::Info("Attribution changed!");
    // A deep link sets the same mark, so an attribution that arrives after one is logged and
    // changes nothing.
    if (!IsCheckedUserOrganic()) {
        const bool untracked = attribution.trackerName == "Organic" || attribution.trackerName == "No User Consent";
        if (untracked) {
            Log::Info("Tracker name: {}", attribution.trackerName);
        }
        // Adjust's test network counts as organic under whatever tracker name it has. Any other
        // name, even an empty one, makes the player paid.
        Decide(untracked || attribution.network == "adjust_sdk_test");
    }
    Log::Info("TrackerName{}", attribution.trackerName);
    // Reads the stored verdict, which may come from an earlier attribution than the one being
    // logged.
    Log::Info("IsUserOrganic{}", IsUserOrganic() ? "True" : "False");
}

void AdjustManager::DeferredDeeplinkCallback(const std::optional<std::string>& deeplinkURL) {
    Log::Info("Deferred deeplink reported!");
    // Comes before the URL is looked at, so a deep link without one makes the player paid too.
    Decide(false);
    if (deeplinkURL) {
        Log::Info("Deeplink URL: {}", *deeplinkURL);
    } else {
        Log::Info("Deeplink URL is null!");
    }
}

void AdjustManager::HandleGooglePlayId(const std::string& adId) {
    Log::Info("Google Play Ad ID = {}", adId);
}
