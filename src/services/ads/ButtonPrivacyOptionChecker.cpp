/*
 * Keeps a privacy button in step with the consent status, both when its panel opens and whenever
 * the status is raised while it is open.
 */
#include "services/ads/ButtonPrivacyOptionChecker.h"

#include "services/ads/ButtonPrivacyOption.h"
#include "services/ads/GoogleMobileAdsConsentController.h"

namespace Orvex::GoogleMobileAds {

void ButtonPrivacyOptionChecker::OnEnable() {
    Listen(GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus, &ButtonPrivacyOptionChecker::Refresh);
    // The status may have changed while the panel was closed.
    Refresh();
}

void ButtonPrivacyOptionChecker::Refresh() {
    const bool required = GoogleMobileAdsConsentController::Instance->PrivacyButtonStatus();
    // Switches the entity before running the action, so a panel's layout code sees the button's
    // new state.
    _setup.buttonPrivacyOption->GetEntity().SetActive(required);
    (required ? _setup.onButtonStatusOn : _setup.onButtonStatusOff)();
}

}
