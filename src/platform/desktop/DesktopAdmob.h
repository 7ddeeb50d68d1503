/*
 * Declares the desktop system for AdMob. Interstitial, app-open and native loads end in a
 * callback, whereas a banner view is returned at once and reports through its own signals.
 */
#pragma once

#include "engine/core/System.h"
#include "platform/AdmobNetwork.h"

// As a `System` it has the `Id` by which `Platform` tells whether the service is still alive.
class DesktopAdmob final : public System, public AdmobNetwork {
public:
    /// Every event is on the main thread here, and every ad a test ad.
    void RaiseEventsOnMainThread() override {}
    void SetTestDevices(const std::vector<std::string>&) override {}
    void Initialize(Callback<void(const std::optional<AdapterStates>&)> done) override;
    void OpenAdInspector() override;

    void LoadInterstitial(const std::string& adUnit, Loaded<AdmobFullScreenAd> done) override;
    void LoadAppOpenAd(const std::string& adUnit, Loaded<AdmobFullScreenAd> done) override;
    void LoadNativeAd(const std::string& adUnit, Loaded<AdmobNativeAd> done) override;
    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnit) override;
};
