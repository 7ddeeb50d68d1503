/*
 * Holds the game still at launch until consent is gathered, then starts the mediation network and
 * AdMob. `InitializeGoogleMobileAds` can be reached twice in one launch, from `OnStart` and from
 * the consent answer, and `_stage` keeps the second call from starting anything again.
 */
#include "services/ads/GoogleMobileAdsController.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "platform/AdmobNetwork.h"
#include "platform/ConsentService.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GoogleMobileAdsConsentController.h"

namespace Orvex::GoogleMobileAds {

namespace {

// Real seconds after which the game goes on even if no consent answer has come.
constexpr float kLongestHold = 30;

std::string_view NameOf(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    case ConsentStatus::Unknown: break;
    }
    return "Unknown";
}

}

void GoogleMobileAdsController::OnStart() {
    Time::SetScale(0);
    // Runs on real time because the line above stops game time, in which the delay would not pass.
    Tween::After(this, kLongestHold, [this] {
        if (!_isDidResumeGame) {
            Time::SetScale(1);
        }
    }).OnRealTime();

    auto& admob = Platform::Get<AdmobNetwork>();
    admob.RaiseEventsOnMainThread();
    admob.SetTestDevices(ServiceSettings::Get().testDeviceIds);

    // A player whose consent is already known does not wait for the update below, which still runs
    // to refresh it.
    if (_consentController->CanRequestAds()) {
        InitializeGoogleMobileAds();
    }
    Log::Info("Google Mobile Ads gathering consent.");
    _consentController->GatherConsent({this, &GoogleMobileAdsController::OnConsentGathered});
}

void GoogleMobileAdsController::OnConsentGathered(const ErrorMessage& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: {}", *error);
    } else {
        Log::Info("Google Mobile Ads consent updated: {}", NameOf(Platform::Get<ConsentService>().Status()));
    }
    // Called after an error too, since this is also what ends the time stop.
    InitializeGoogleMobileAds();
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    // Only the first call touches the time scale; a later one could otherwise undo a pause set by
    // the running game.
    if (!std::exchange(_isDidResumeGame, true)) {
        Time::SetScale(1);
    }
    if (_stage != Stage::NotStarted) {
        return;
    }
    AdsManager::Instance->Init();
    // Set before the request so that a call during the start-up returns above. A failure puts
    // `NotStarted` back, which lets a later call try again.
    _stage = Stage::Starting;
    Log::Info("Google Mobile Ads Initializing.");

    const auto finish = [this](const std::optional<AdmobNetwork::AdapterStates>& adapters) {
        if (!adapters) {
            Log::Error("Google Mobile Ads initialization failed.");
            _stage = Stage::NotStarted;
            return;
        }
        for (const auto& [name, state] : *adapters) {
            Log::Info("Adapter {} is {}", name, state);
        }
        Log::Info("Google Mobile Ads initialization complete.");
        _stage = Stage::Started;
        // `AdmobManager` waits for a successful start, unlike `AdsManager`, whose network starts
        // independently of AdMob's result.
        AdmobManager::Instance->Init();
    };
    Platform::Get<AdmobNetwork>().Initialize({this, finish});
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    const auto report = [](const ErrorMessage& error) {
        if (error) {
            Log::Error("Failed to show consent privacy form with error: {}", *error);
        } else {
            Log::Info("Privacy form opened successfully.");
        }
    };
    _consentController->ShowPrivacyOptionsForm({this, report});
}

void GoogleMobileAdsController::OpenAdInspector() {
    Log::Info("Opening ad Inspector.");
    Platform::Get<AdmobNetwork>().OpenAdInspector();
}

}
