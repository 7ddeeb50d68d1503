#pragma once

#include "foundation/core/Singleton.h"
#include "platform/Completion.h"

namespace Orvex::GoogleMobileAds {

/// Talks to the consent module, and knows whether the settings must offer the privacy options.
class GoogleMobileAdsConsentController final : public Singleton<GoogleMobileAdsConsentController> {
public:
    /// Raised whenever `PrivacyButtonStatus` has been set, changed or not.
    static inline Signal<> OnChangePrivacyButtonStatus;

    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }
    bool CanRequestAds() const;

    /// Shows the consent form if this player has yet to answer it.
    void GatherConsent(const Completion& onComplete);
    void ShowPrivacyOptionsForm(const Completion& onComplete);
    void ResetConsentInformation();

private:
    void OnStart() override;
    void UpdatePrivacyButton();
    Completion AfterForm(const Completion& onComplete);

    bool _privacyButtonStatus = false;
};

}
