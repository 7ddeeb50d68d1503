/*
 * Wraps the consent module so that each answer from it first refreshes the privacy button status
 * and then reaches the caller. Listeners of the status are therefore up to date when a completion
 * runs.
 */
#include "services/ads/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "platform/ConsentService.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"

namespace Orvex::GoogleMobileAds {

namespace {

ConsentService& Consent() {
    return Platform::Get<ConsentService>();
}

}

void GoogleMobileAdsConsentController::OnStart() {
    _privacyButtonStatus = false;
    OnChangePrivacyButtonStatus();
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return Consent().CanRequestAds();
}

void GoogleMobileAdsConsentController::GatherConsent(const Completion& onComplete) {
    Log::Info("Gathering consent.");
    // Holds its own copy of `onComplete`, since the answer may arrive after `GatherConsent` has
    // returned. A failed update or an existing permission completes at once; only otherwise is the
    // form requested, and then `onComplete` waits for it.
    const auto askIfNeeded = [this, onComplete](const ErrorMessage& error) {
        UpdatePrivacyButton();
        if (error || CanRequestAds()) {
            onComplete(error);
        } else {
            Consent().ShowConsentFormIfRequired(AfterForm(onComplete));
        }
    };
    Consent().Update({.testDeviceIds = ServiceSettings::Get().testDeviceIds}, {this, askIfNeeded});
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(const Completion& onComplete) {
    Log::Info("Showing privacy options form.");
    Consent().ShowPrivacyOptionsForm(AfterForm(onComplete));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    Consent().Reset();
    UpdatePrivacyButton();
}

Completion GoogleMobileAdsConsentController::AfterForm(const Completion& onComplete) {
    return {this, [this, onComplete](const ErrorMessage& error) {
                UpdatePrivacyButton();
                onComplete(error);
            }};
}

// Raises the signal even for an unchanged value, so listeners must cope with repeats.
void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    _privacyButtonStatus = Consent().IsPrivacyOptionsRequired();
    OnChangePrivacyButtonStatus();
}

}
