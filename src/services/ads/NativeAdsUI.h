#pragma once

#include "services/ads/NativeAdView.h"

/// A native ad that an overlay can put out of the reach of touches.
class NativeAdsUI final : public NativeAdView {
public:
    /// Whether the active ads take touches.
    static inline Signal<bool> OnActiveNativeAds;

    using NativeAdView::NativeAdView;

private:
    void OnEnable() override {
        Listen(OnActiveNativeAds, [this](bool active) { SetTouchable(active); });
        SetReportsRevenue(true);
    }
    void OnDisable() override { SetReportsRevenue(false); }
};
