/*
 * Requests, shows and reloads the mediated ads, and decides when a full-screen ad may interrupt
 * the player. Nothing loads until `Init` has started the network and its initialized event has set
 * up the formats chosen in `_setup.typeAds`. From then on the network's events drive the work: a
 * failed load schedules a retry, and the end of an ad schedules the next load. A show request
 * leaves its action and placement in members, where the event handlers find them later.
 * Interstitials, rewarded videos, back-fill ads and the substitute panel all write
 * `_timeCloseAds`, so each of them holds back the next interstitial.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/storage/SaveStore.h"
#include "platform/AppsFlyerService.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/NativeBannerController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/rating/RatingGate.h"
#include "services/remote_config/RemoteConfigControl.h"

#include <algorithm>
#include <array>

namespace {

using enum EnumRemoteVarible;

constexpr char kInterCountKey[] = "Count_inter_showed";
constexpr char kOpenCountKey[] = "CountOpenGame";

// Lies so far back that the first interstitial passes the capping: with a capping of 30 s, a
// request at second 10 compares 10 with -969. Starting from 0 it would compare 10 with 30 and be
// turned down.
constexpr double kLongAgo = -999;
constexpr float kLoadDelay = 0.5f;
constexpr int kMostDoublings = 6;
constexpr std::array kReportedInterCounts{3, 5, 6, 8, 9};
/// Of the room that the MREC leaves in the safe area, the shares to its left and above it.
constexpr Vec2 kMRecOnBannerPlace{0.5f, 0.85f};

MediationNetwork& Network() {
    return Platform::Get<MediationNetwork>();
}

// Tests one bit of the set: `Banner | Inters` is 3, so `Inters` (2) is included and `Rewarded` (4)
// is not.
bool Includes(TypeAds flags, TypeAds format) {
    return (static_cast<int>(flags) & static_cast<int>(format)) != 0;
}

// Doubles the wait with each failure in a row: 2 s after the first, 4 s after the second, and 64 s
// from the sixth on. The limit also keeps the shift within the range of an int.
float RetryDelay(int failures) {
    return static_cast<float>(1 << std::min(failures, kMostDoublings));
}

double SecondsSince(Time::Date date) {
    return (Time::Now() - date).count();
}

void TellAppsFlyer(const std::string& event) {
    Platform::Get<AppsFlyerService>().SendEvent(event);
}

// The step "inters_displayed" reaches AppsFlyer as "af_inters_displayed", without its placement,
// and analytics under its own name with the placement.
void ReportFunnel(const std::string& step, const std::string& placement) {
    TellAppsFlyer("af_" + step);
    AnalyticsManager::Instance->LogAdsEvent(step, placement);
}

}

int AdsManager::CountInterShowed() {
    return SaveStore::Get(kInterCountKey, 0, SaveStore::IsCount);
}

int AdsManager::CountOpenGame() {
    return SaveStore::Get(kOpenCountKey, 0, SaveStore::IsCount);
}

void AdsManager::OnCreate() {
    Singleton::OnCreate();
    // Subscribed before `Init` can start the network, so the event cannot be missed.
    Network().onInitialized.Subscribe(this, &AdsManager::OnSdkInitialized);
    Network().SetUserId(Platform::Get<AppsFlyerService>().DeviceId());
}

void AdsManager::OnStart() {
    _timeCloseAds = kLongAgo;
    SaveStore::Set(kOpenCountKey, SaveStore::AddToCount(CountOpenGame(), 1));
    // Must precede the check below, which reads this flag. It starts out false, and the app-open
    // ad would not be requested here.
    _isCanShowAOAWhenBackToGame = true;
    if (IsCanShowAOA()) {
        AdmobAOAManager::Instance->LoadAd();
    }
}

void AdsManager::Init() {
    // Set before the attempt, so that `TryToReInit` may repeat it if the network does not come up.
    // Until then `TryToReInit` does nothing.
    _isConsentSettled = true;
    Network().Initialize();
}

bool AdsManager::CheckInternet() {
    return Platform::Get<Device>().NetworkReachability() != Reachability::NotReachable;
}

void AdsManager::TryToReInit() {
    if (_isConsentSettled && CheckInternet() && !Network().IsInitialized()) {
        Network().Initialize();
    }
}

void AdsManager::OnSdkInitialized() {
    Log::Info("MAX SDK Initialized");
    AppsFlyerManager::Instance->Init();

    MediationNetwork& network = Network();
    // Revenue is subscribed for all four formats, whatever `typeAds` holds, and before the first
    // load below.
    for (auto* paid : {&network.Interstitial().onRevenuePaid, &network.Rewarded().onRevenuePaid,
                       &network.Banner().onRevenuePaid, &network.MRec().onRevenuePaid}) {
        paid->Subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    }

    if (Includes(_setup.typeAds, TypeAds::Inters)) {
        InitializeInterstitialAds();
    }
    if (Includes(_setup.typeAds, TypeAds::Rewarded)) {
        InitializeRewardedAds();
    }
    if (Includes(_setup.typeAds, TypeAds::Banner)) {
        InitializeBannerAds();
    }
    if (Includes(_setup.typeAds, TypeAds::Mrec)) {
        InitializeMRecAds();
    }
}

void AdsManager::OnAdRevenuePaidEvent(const AdImpression& impression) {
    AnalyticsManager::Instance->LogAdImpression(impression);
}

// Subscribes before the first load so that its outcome is handled. A click already ends the ad for
// the caller; when the ad is then hidden, `EndInterstitial` runs again but finds no caller left.
// The duration is counted only on hiding, so an ad that is clicked and then closed counts once.
void AdsManager::InitializeInterstitialAds() {
    MediatedFullScreenAd& ad = Network().Interstitial();
    ad.onLoaded.Subscribe(this, [this] { _interstitialRetryAttempt = 0; });
    ad.onLoadFailed.Subscribe(this, [this] {
        CallLater("LoadInterstitial", RetryDelay(++_interstitialRetryAttempt), &AdsManager::LoadInterstitial);
        TellAppsFlyer("af_inters_load_fail");
    });
    ad.onDisplayed.Subscribe(this, &AdsManager::OnInterstitialDisplayed);
    ad.onDisplayFailed.Subscribe(this, [this] { EndInterstitial(false); });
    ad.onClicked.Subscribe(this, [this] {
        Log::Info("ad inter clicked");
        EndInterstitial(true);
    });
    ad.onHidden.Subscribe(this, [this] {
        EndInterstitial(true);
        CountAdDuration();
    });
    LoadInterstitial();
}

// Both early returns come before the cancelling, so a call that requests nothing leaves a waiting
// retry in place.
void AdsManager::LoadInterstitial() {
    Log::Info("Load Full Ads");
    if (!Network().IsInitialized()) {
        return;
    }
    if (Network().Interstitial().IsReady()) {
        Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    // This load replaces any retry that is waiting, or each failed request would leave one more chain of retries.
    CancelCalls("LoadInterstitial");
    Network().Interstitial().Load(ServiceSettings::Get().interstitialAdUnit);
}

// A request refused by the switch, the rating gate or an interstitial under way runs `actionDone`
// at once and reports nothing. Later refusals have already reported their first funnel steps,
// which shows where requests get lost.
void AdsManager::ShowInterstitial(Action actionDone, std::string placement, bool ignoreCapping) {
    const bool organic = AppsFlyerManager::IsUserOrganic();
    if (!Remote::IsOn(organic ? inter_ad_on_off : inter_ad_on_off_user_paid) || !RatingGate::IsOpen() ||
        _callBackInters) {
        actionDone();
        return;
    }

    // Kept for `OnInterstitialDisplayed`, which reports it later. The check above has made sure
    // that no waiting interstitial loses its own placement here.
    _intersPlacement = std::move(placement);
    ReportFunnel("inters_call_show", _intersPlacement);

    const float capping =
        Remote::Seconds(organic ? inter_ad_capping_time_user_organic : inter_ad_capping_time_user_paid);
    // With an ad closed at second 100 and a capping of 30 s, a request at 120 is refused and one
    // at 130 passes. `ignoreCapping` lifts only this check, not the ones above.
    if (!ignoreCapping && Time::Real() < _timeCloseAds + capping) {
        actionDone();
        return;
    }
    ReportFunnel("inters_passed_capping_time", _intersPlacement);

    if (MediatedFullScreenAd& ad = Network().Interstitial(); ad.IsReady()) {
        ReportFunnel("inters_available", _intersPlacement);
        Log::Info("ad ready, show ad");
        // The flag and the action are in place before `Show`, so the ad's events find them however
        // soon they come.
        _isCanShowAOAWhenBackToGame = false;
        _callBackInters = std::move(actionDone);
        ad.Show();
        return;
    }

    // Nothing is ready, so this request can only serve a later call. The current one goes to the
    // back-fill, which takes over `actionDone`, or carries on without an ad.
    LoadInterstitial();
    if (_setup.fallbacks.isUseAdmobIntersBackFill) {
        AdmobManager::Instance->ShowInterstitial(AfterBackFill(std::move(actionDone)));
        return;
    }
    // The caller does not wait for the substitute panel: closing the panel calls nobody back.
    actionDone();
    if (_setup.fallbacks.isShowMRECWhenIntersFailed) {
        ShowIntersFake();
    }
}

// Counts over all sessions and reports only the listed totals: a stored 4 becomes 5 and sends
// "af_inter_displayed_5" and "ad_inter_displayed_5", while a stored 6 becomes 7 and sends neither.
void AdsManager::OnInterstitialDisplayed() {
    ReportFunnel("inters_displayed", _intersPlacement);
    const int count = SaveStore::AddToCount(CountInterShowed(), 1);
    SaveStore::Set(kInterCountKey, count);
    if (std::ranges::count(kReportedInterCounts, count) > 0) {
        TellAppsFlyer(fmt::format("af_inter_displayed_{}", count));
        AnalyticsManager::Instance->LogEvent(fmt::format("ad_inter_displayed_{}", count));
    }
    _timeShowAds = Time::Real();
}

// Ends the ad after a click, a close or a failed display; only the last passes false for
// `wasSeen`.
void AdsManager::EndInterstitial(bool wasSeen) {
    _isCanShowAOAWhenBackToGame = true;
    CallLater("LoadInterstitial", kLoadDelay, &AdsManager::LoadInterstitial);
    // The caller comes last: it may ask for the next ad.
    if (const std::optional<Action> pending = std::exchange(_callBackInters, std::nullopt)) {
        // An ad that failed to display must not delay the next one. After a seen ad the capping
        // restarts before the action, so a request from inside it is already measured against this
        // ad.
        if (wasSeen) {
            RestartCapping();
        }
        (*pending)();
    }
}

// Differs from the interstitial in how it ends: a click is only logged, and neither hiding nor a
// failed display runs the caller's action. That is left to `OnRewardEarned`.
void AdsManager::InitializeRewardedAds() {
    MediatedFullScreenAd& ad = Network().Rewarded();
    ad.onLoaded.Subscribe(this, [this] {
        Log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    });
    ad.onLoadFailed.Subscribe(this, [this] {
        CallLater("LoadRewardedAd", RetryDelay(++_rewardedRetryAttempt), &AdsManager::LoadRewardedAd);
        TellAppsFlyer("af_rewarded_load_fail");
    });
    ad.onDisplayed.Subscribe(this, [this] {
        ReportFunnel("rewarded_displayed", _rewardPlacement);
        _timeShowAds = Time::Real();
    });
    ad.onDisplayFailed.Subscribe(this, &AdsManager::EndRewarded);
    ad.onClicked.Subscribe(this, [] { Log::Info("Rewarded ad clicked"); });
    ad.onRewardEarned.Subscribe(this, &AdsManager::OnRewardEarned);
    ad.onHidden.Subscribe(this, [this] {
        RestartCapping();
        EndRewarded();
        CountAdDuration();
    });
    CallLater("LoadRewardedAd", kLoadDelay, &AdsManager::LoadRewardedAd);
}

void AdsManager::LoadRewardedAd() {
    if (Network().IsInitialized()) {
        Network().Rewarded().Load(ServiceSettings::Get().rewardedAdUnit);
    }
}

void AdsManager::ShowRewarded(Action callBack, std::string placement) {
    // Comes before the members are written, so a second request cannot replace the action or
    // placement of the running video.
    if (_isRewardedUnderWay) {
        return;
    }
    _rewardPlacement = std::move(placement);
    ReportFunnel("rewarded_call_show", _rewardPlacement);

    if (MediatedFullScreenAd& ad = Network().Rewarded(); ad.IsReady()) {
        ReportFunnel("rewarded_available", _rewardPlacement);
        _isCanShowAOAWhenBackToGame = false;
        _isRewardedUnderWay = true;
        _callBackReward = std::move(callBack);
        ad.Show();
    } else if (_setup.fallbacks.isUseAdmobRewardBackFill) {
        AdmobManager::Instance->ShowInterstitialForReward(AfterBackFill(std::move(callBack)));
    }
}

void AdsManager::OnRewardEarned() {
    // `_isRewardedUnderWay` stays set until `EndRewarded`, so asking for another video from inside
    // this action does nothing.
    _callBackReward();
    _isCanShowAOAWhenBackToGame = true;
    TellAppsFlyer("af_rewarded_completed");
    AnalyticsManager::Instance->LogAdsEvent("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::EndRewarded() {
    _isRewardedUnderWay = false;
    _isCanShowAOAWhenBackToGame = true;
    CallLater("LoadRewardedAd", kLoadDelay, &AdsManager::LoadRewardedAd);
}

// The action moves into the returned one, because the back-fill ad may end long after the show
// request has returned.
Action AdsManager::AfterBackFill(Action call) {
    return {this, [this, call = std::move(call)] {
                call();
                RestartCapping();
            }};
}

// Adds the time since the ad was displayed: shown at second 200 and hidden at 230.5, it adds 30.5.
// The sum grows until `SetAdsDuration` overwrites it.
void AdsManager::CountAdDuration() {
    _adsDuration += static_cast<float>(Time::Real() - _timeShowAds);
}

void AdsManager::ShowIntersFake() {
    // Without a loaded MREC the game would stand still behind an empty panel.
    if (!_isMrecLoaded) {
        return;
    }
    Time::SetScale(0);
    RestartCapping();
    StartRoutine(IE_ShowIntersFake());
}

Routine AdsManager::IE_ShowIntersFake() {
    // Hidden again each time, since the previous run left the button active.
    _setup.btnCloseMrecFake->SetActive(false);
    _setup.panelIntersFake->SetActive(true);
    Network().MRec().SetPosition(AdViewPosition::Centered);
    Network().MRec().Show();
    // Must be real time: the game's time scale is 0, so a wait in game time would not end.
    co_await RealSeconds(_setup.timeDelayShowBtnCloseIntersFake);
    _setup.btnCloseMrecFake->SetActive(true);
}

bool AdsManager::IsIntersFakeShow() const {
    return _setup.panelIntersFake && _setup.panelIntersFake->IsActive();
}

void AdsManager::CloseIntersFake_OnClick() {
    Time::SetScale(1);
    // Must come before `HideMRec`, which leaves the ad on screen while the panel is active.
    _setup.panelIntersFake->SetActive(false);
    HideMRec();
    // Restarts the capping that opening the panel had started, so that it counts from the close.
    RestartCapping();
}

bool AdsManager::IsCanShowAOA() const {
    return Remote::IsOn(open_ad_on_off) && _isCanShowAOAWhenBackToGame;
}

void AdsManager::ShowAOA(bool isFirstTime) {
    if (isFirstTime || SecondsSince(_timeCloseAOA) >= Remote::Seconds(open_ad_capping_time)) {
        AdmobAOAManager::Instance->ShowAd();
    }
}

// Only an absence that is long enough counts: with a limit of 15 s, coming back after 10 s does
// nothing and after 20 s raises the signal.
void AdsManager::OnAppPause(bool paused) {
    if (paused) {
        _timeStartPause = Time::Now();
    } else if (IsCanShowAOA() && SecondsSince(_timeStartPause) >= Remote::Seconds(time_pause_to_show_AOA)) {
        OnReturnToApp();
    }
}

void AdsManager::InitializeBannerAds() {
    CallLater("LoadBanner", kLoadDelay, &AdsManager::LoadBanner);
}

void AdsManager::LoadBanner() {
    Network().Banner().Create(ServiceSettings::Get().bannerAdUnit, _setup.defaultBannerPosition);
    Network().SetBannerStyle({.adaptive = false, .background = kBlack, .pixelWidth = Screen::Size().x});
    if (_setup.isShowBannerOnLoad) {
        Network().Banner().SetPosition(_setup.defaultBannerPosition);
        ShowBanner();
    }
}

void AdsManager::ShowBanner() {
    if (Remote::IsOn(banner_ad_on_off)) {
        NativeBannerController::Instance->ShowNativeBanner();
    }
}

// Does not ask the remote switch, so a banner already up can be taken down after the switch goes
// off.
void AdsManager::HideBanner() {
    NativeBannerController::Instance->HideNativeBanner();
}

void AdsManager::InitializeMRecAds() {
    Network().MRec().onLoaded.Subscribe(this, [this] { _isMrecLoaded = true; });
    CallLater("LoadMREC", kLoadDelay, &AdsManager::LoadMREC);
}

std::string AdsManager::MrecAdUnitId() {
    return Remote::Text(MREC_AD_UNIT_ID);
}

void AdsManager::LoadMREC() {
    Network().MRec().Create(MrecAdUnitId(), _setup.defaultMRECPosition);
    // A layout that is already up must not find the late ad in the middle of the screen.
    if (_isMrecShow) {
        Network().MRec().SetPosition(_mrecPosition);
    }
}

// With the switch off `_isMrecShow` stays as it was, so `BannerSpace::Covered` reserves no room
// for an ad that was not asked for.
void AdsManager::ShowMRec() {
    if (Remote::IsOn(mrec_ad_on_off)) {
        Network().MRec().Show();
        _isMrecShow = true;
    }
}

void AdsManager::ShowMRec(Vec2 pixelPosition) {
    if (IsIntersFakeShow()) {
        return;
    }
    // The network takes density-independent units: 300 pixels at a density of 3 become 100. The
    // result is kept for `LoadMREC`, in case the ad is created only later.
    _mrecPosition = pixelPosition / Network().ScreenDensity();
    Network().MRec().SetPosition(_mrecPosition);
    ShowMRec();
}

void AdsManager::ShowMRecBottomCenterOnBanner() {
    ShowMRec(MRecPixelPositionOnBanner());
}

void AdsManager::HideMRec() {
    if (!IsIntersFakeShow()) {
        Network().MRec().Hide();
    }
    // Cleared even while the substitute panel keeps the ad on screen, because the flag describes
    // the layout and not the panel.
    _isMrecShow = false;
}

Vec2 AdsManager::GetMRecPixelSize() {
    return MediationNetwork::kMRecSize * Network().ScreenDensity();
}

// In a safe area of 1080 by 1920 pixels, an MREC of 750 by 625 leaves 330 by 1295. The shares put
// its corner at 165 and 1100.75, so it is centred with about 194 pixels free below it.
Vec2 AdsManager::MRecPixelPositionOnBanner() {
    return (Screen::SafeArea().Size() - GetMRecPixelSize()) * kMRecOnBannerPlace;
}
