#pragma once

#include "foundation/core/Singleton.h"
#include "platform/Completion.h"

namespace Orvex::GoogleMobileAds {

class GoogleMobileAdsConsentController;

/// Holds game time still at launch until ad consent is settled, for 30 real seconds at most, and only then starts the
/// two ad networks.
class GoogleMobileAdsController final : public Singleton<GoogleMobileAdsController> {
public:
    struct Setup {
        Ref<GoogleMobileAdsConsentController> consentController;
    };
    explicit GoogleMobileAdsController(const Setup& setup) : _consentController(setup.consentController) {}

    /// The first call restarts game time. Starts the networks unless they are starting or started.
    void InitializeGoogleMobileAds();
    void OpenPrivacyOptions();
    void OpenAdInspector();

private:
    enum class Stage { NotStarted, Starting, Started };

    void OnStart() override;
    void OnConsentGathered(const ErrorMessage& error);

    Ref<GoogleMobileAdsConsentController> _consentController;
    bool _isDidResumeGame = false;
    Stage _stage = Stage::NotStarted;
};

}
