#pragma once

#include "engine/ui/Button.h"
#include "services/ads/GoogleMobileAdsController.h"

namespace Orvex::GoogleMobileAds {

/// Makes the button of its entity open the privacy options.
class ButtonPrivacyOption final : public Component {
private:
    void OnCreate() override {
        GetEntity().Get<Button>().onClick.Subscribe(this,
                                                    [] { GoogleMobileAdsController::Instance->OpenPrivacyOptions(); });
    }
};

}
