#pragma once

#include "foundation/core/Singleton.h"
#include "platform/MediationNetwork.h"
#include "services/ads/AdLocation.h"

#include <optional>
#include <string>

/// The mediated formats, as flags.
enum class TypeAds { None = 0, Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };

constexpr TypeAds operator|(TypeAds a, TypeAds b) {
    return static_cast<TypeAds>(static_cast<int>(a) | static_cast<int>(b));
}

/// The one service through which screens ask for full-screen ads. It decides whether one may show, drives the
/// mediation network, falls back to AdMob, and reports the funnel. For banners, screens ask `Advertising`.
class AdsManager final : public Singleton<AdsManager> {
public:
    /// Raised when the player is back after long enough for an app-open ad. The loading overlay answers it with
    /// `ShowLoadingPauseApp`.
    static inline Signal<> OnReturnToApp;

    /// What stands in when the mediation network has no ad ready.
    struct Fallbacks {
        bool isUseAdmobIntersBackFill = false;
        bool isUseAdmobRewardBackFill = false;
        /// The MREC on a full-screen panel. Used only without the interstitial back-fill.
        bool isShowMRECWhenIntersFailed = false;
    };

    struct Setup {
        TypeAds typeAds = TypeAds::None;
        bool isShowBannerOnLoad = false;
        AdViewPosition defaultBannerPosition = AdViewPosition::BottomCenter;
        AdViewPosition defaultMRECPosition = AdViewPosition::Centered;
        Ref<Entity> panelIntersFake, btnCloseMrecFake;
        float timeDelayShowBtnCloseIntersFake = 5; ///< real time
        Fallbacks fallbacks;
    };
    explicit AdsManager(const Setup& setup) : _setup(setup) {}

    /// Starts the mediation network, once consent is settled.
    void Init();
    /// Tries again, if `Init` came to nothing and the network is reachable now.
    void TryToReInit();
    static bool CheckInternet();

    /// `actionDone` runs exactly once: when the ad is clicked or closed or fails, or inside this call when none shows.
    void ShowInterstitial(Action actionDone, std::string placement, bool ignoreCapping = false);
    /// `callBack` runs only when the reward is earned. Without an ad, or while a video is under way, nothing happens.
    void ShowRewarded(Action callBack, std::string placement);
    /// The app-open ad, if one is loaded; after the first time, only when its capping time has passed.
    void ShowAOA(bool isFirstTime);
    bool IsCanShowAOA() const;
    /// While the substitute interstitial is up the MREC is its own: no layout moves or hides it.
    bool IsIntersFakeShow() const;
    void CloseIntersFake_OnClick();

    /// The small banner, which is the native overlay.
    void ShowBanner();
    void HideBanner();

    static std::string MrecAdUnitId();
    void LoadMREC();
    void ShowMRec();
    /// With its top left corner that many pixels from the top left of the safe area.
    void ShowMRec(Vec2 pixelPosition);
    void ShowMRecBottomCenterOnBanner();
    void HideMRec();
    static Vec2 GetMRecPixelSize();
    /// Where `ShowMRecBottomCenterOnBanner` puts it.
    static Vec2 MRecPixelPositionOnBanner();
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    bool IsMrecShow() const { return _isMrecShow; }

    AdLocation Location() const { return _location; }
    void SetLocation(AdLocation location) { _location = location; }
    /// Real seconds of mediated full-screen ads seen in this round.
    float AdsDuration() const { return _adsDuration; }
    void SetAdsDuration(float seconds) { _adsDuration = seconds; }
    Time::Date TimeCloseAOA() const { return _timeCloseAOA; }
    void SetTimeCloseAOA(Time::Date date) { _timeCloseAOA = date; }

    /// Both are stored, and count from the install.
    static int CountInterShowed();
    static int CountOpenGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadBanner();

    void OnInterstitialDisplayed();
    void EndInterstitial(bool wasSeen);
    void EndRewarded();
    void OnRewardEarned();
    void OnAdRevenuePaidEvent(const AdImpression& impression);
    /// Runs `call`, then restarts the capping.
    Action AfterBackFill(Action call);
    void RestartCapping() { _timeCloseAds = Time::Real(); }
    void CountAdDuration();

    void ShowIntersFake();
    Routine IE_ShowIntersFake();

    Setup _setup;
    bool _isConsentSettled = false;
    Action _callBackReward;
    bool _isRewardedUnderWay = false;
    /// Has a value while an interstitial is under way, even when its caller is gone.
    std::optional<Action> _callBackInters;
    std::string _intersPlacement, _rewardPlacement;
    int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0;
    double _timeCloseAds = 0, _timeShowAds = 0; ///< real time
    Time::Date _timeStartPause{}, _timeCloseAOA{};
    /// Withdrawn while a mediated ad is under way: the pause that it causes is no absence of the player.
    bool _isCanShowAOAWhenBackToGame = false;
    bool _isMrecLoaded = false, _isMrecShow = false;
    Vec2 _mrecPosition{0}; ///< as last asked for, in density-independent units
    float _adsDuration = 0;
    AdLocation _location = AdLocation::Loading;
};
