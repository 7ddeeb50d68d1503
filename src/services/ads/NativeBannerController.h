#pragma once

#include "foundation/core/Singleton.h"
#include "services/ads/NativeBannerAdView.h"

/// The small banner: creates the platform's native overlay, shows and hides it, and takes its events.
class NativeBannerController final : public Singleton<NativeBannerController> {
public:
    static constexpr const Ref<NativeBannerController>& I = Instance;

    /// Both start inactive.
    struct Setup {
        Ref<NativeBannerAdView> nativeAdsBannerView;
        Ref<Entity> nativeBannerZone;
    };
    explicit NativeBannerController(const Setup& setup) : _setup(setup) {}

    NativeBannerAdView& NativeAdsBannerView() const { return *_setup.nativeAdsBannerView; }

    void ShowNativeBanner() { SetShown(true); }
    void HideNativeBanner() { SetShown(false); }

    /// Takes an `AdEventData` as JSON. A malformed one is logged and ignored.
    void OnAdEvent(const std::string& json);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void ApplyRemoteValues();
    void SetShown(bool shown);

    Setup _setup;
};
