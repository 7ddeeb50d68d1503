#pragma once

#include "services/analytics/AdjustManager.h"

/// Lets its entity be active only for the players who get native ads in panels: those whom Adjust counts as paid.
class OnOffNative final : public Component {
public:
    struct Setup {
        /// Only for the others instead.
        bool isNotNative = false;
    };
    OnOffNative() = default;
    explicit OnOffNative(const Setup& setup) : _isNotNative(setup.isNotNative) {}

private:
    void OnEnable() override {
        if (AdjustManager::IsUserOrganic() != _isNotNative) {
            GetEntity().SetActive(false);
        }
    }

    bool _isNotNative = false;
};
