#pragma once

#include "engine/scene/Component.h"

namespace Orvex::GoogleMobileAds {

class ButtonPrivacyOption;

/// Shows a privacy button, which is on another entity, only to the players who must be offered it.
class ButtonPrivacyOptionChecker final : public Component {
public:
    struct Setup {
        Ref<ButtonPrivacyOption> buttonPrivacyOption;
        /// One of them runs after each update, for a panel that makes room.
        Action onButtonStatusOn, onButtonStatusOff;
    };
    explicit ButtonPrivacyOptionChecker(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void Refresh();

    Setup _setup;
};

}
