#pragma once

#include "engine/scene/Template.h"
#include "services/rating/RateManager.h"

namespace KV::Rate {

/// Opens a rating prompt of its own.
class KVRate final : public Component {
public:
    struct Setup {
        Template<RateManager> prompt;
        Ref<Entity> canvasTrans;
    };
    explicit KVRate(Setup setup) : _setup(std::move(setup)) {}

    /// Does nothing once the player has rated.
    void CallRatePopup() {
        if (!RateManager::IsRated()) {
            Instantiate(_setup.prompt, *_setup.canvasTrans).ShowPopup();
        }
    }

private:
    Setup _setup;
};

}
