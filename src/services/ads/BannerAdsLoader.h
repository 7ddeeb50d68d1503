#pragma once

#include "services/ads/AdsManager.h"

/// Keeps the small banner shown while it is active.
class BannerAdsLoader final : public Component {
private:
    void OnEnable() override {
        if (AdsManager::Instance) {
            AdsManager::Instance->ShowBanner();
        }
    }
    void OnDisable() override {
        if (AdsManager::Instance) {
            AdsManager::Instance->HideBanner();
        }
    }
};
