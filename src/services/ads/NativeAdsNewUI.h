#pragma once

#include "services/ads/NativeAdView.h"

/// A native ad that `NativeAdsManager` lists.
class NativeAdsNewUI final : public NativeAdView {
public:
    using NativeAdView::NativeAdView;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnImpression() override;
};
