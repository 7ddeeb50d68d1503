#pragma once

#include "foundation/core/Singleton.h"

#include <memory>
#include <string_view>

class AdmobBannerLoader;
class AdmobFullScreenAd;
enum class EnumRemoteVarible;

/// AdMob's interstitials (the back-fill of `AdsManager`, and an image one) and the control of its banner.
class AdmobManager final : public Singleton<AdmobManager> {
public:
    struct Setup {
        Ref<AdmobBannerLoader> bannerCollapsible;
    };
    explicit AdmobManager(const Setup& setup) : _bannerCollapsible(setup.bannerCollapsible) {}

    /// Once AdMob has initialised. Nothing loads before.
    void Init();

    bool CanShowInterstitial() const;
    /// `callBackClose` runs once: when the back-fill closes or fails to open, or at once when it cannot be shown.
    /// A spent ad is replaced only by the request that finds it so.
    void ShowInterstitial(const Action& callBackClose);
    /// The back-fill in place of a rewarded video: `onWatched` runs only if it was seen. Does nothing without an ad.
    void ShowInterstitialForReward(const Action& onWatched);
    /// Whether it could be shown.
    bool ShowInterstitialImage();

    /// Once loaded, the banner takes the small banner's place for a few seconds.
    void ShowBanner(bool autoRefresh);
    /// Ends AdMob's banner, then shows or hides the small banner.
    void HideBanner(bool showMaxBanner);
    void ReloadBanner();

private:
    using AdPtr = std::shared_ptr<AdmobFullScreenAd>;

    void LoadInterstitial();
    void LoadInterstitialImage();
    void Load(AdPtr& slot, EnumRemoteVarible adUnit, std::string_view name);
    void ShowBackFill(const Action& onClosed, const Action& onOpenFailed);

    void OnBannerLoaded();
    void OnBannerLoadFailed();
    Routine IE_RefreshBanner();
    Routine IE_CloseBanner();

    Ref<AdmobBannerLoader> _bannerCollapsible;
    AdPtr _interstitialAd, _interstitialImageAd;
    bool _isInitialized = false;
    bool _isBannerShowing = false;   ///< asked for
    bool _isCollapsibleShow = false; ///< on screen
};
