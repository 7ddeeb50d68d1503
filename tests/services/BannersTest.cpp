/*
 * Drives the banner layouts through Advertising and measures how many canvas units they take from
 * the bottom of the screen. The amount tells the layouts apart: 134 is the small banner, 750 the
 * zone and 819 the banner with its MRec. Tests step time past the auto-close and refresh limits
 * and then measure again. Where the native overlay matters, a recorder is installed after the
 * launch and before the first request, so no load goes uncounted.
 */
#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "platform/NativeOverlay.h"
#include "services/ads/AboveBanners.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/BannerSpace.h"
#include "services/ads/NativeAdsUI.h"
#include "services/ads/NativeBannerController.h"
#include "services/analytics/AdjustManager.h"
#include "services/rating/RatingGate.h"
#include "tests/services/ServicesTest.h"

namespace {

/// What the bottom of a 9:16 screen loses, in canvas units.
constexpr int kSmallBanner = 134, kZone = 750, kBannerAndMRec = 819;

// Stands in for the native overlay and keeps just what the tests ask about: the number of ad loads
// and the last state given to the zone view. Other calls are ignored, and the callback passed to
// Create is never run.
struct OverlayRecorder final : Object, NativeOverlay {
    void Create(const std::string&, Callback<void(const std::string&)>) override {}
    void Call(std::string_view method, const Argument& argument) override {
        loads += method == "loadNativeAd" ? 1 : 0;
        // The argument is read as a bool only for this method; std::get would throw for a call
        // carrying another type.
        zoneOn = method == "setZoneView" ? std::get<bool>(argument) : zoneOn;
    }

    int loads = 0;
    bool zoneOn = true;
};

class BannersTest : public ServicesTest {
protected:
    // The launch comes first because the layouts component is spawned into the running game.
    void LaunchWithLayouts(const Options& options) {
        Launch(options);
        layouts = Spawn().Add<Advertising>();
    }

    // Time has to pass before the reading so that the requested layout can appear. The cast drops
    // any fraction, which lets the tests compare whole units.
    int CoveredAfter(double seconds) {
        RunSeconds(seconds);
        return static_cast<int>(BannerSpace::Covered());
    }

    Ref<Advertising> layouts;
};

// Before the rating gate opens, a request for the zone yields the small banner. Once it is open, a
// request with true a second later still covers 134, and one with false brings the 750 of the
// zone.
TEST_F(BannersTest, TheZoneIsForPaidPlayersWhoHaveFinishedAGame) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    layouts->ShowCollapBanner(false);
    EXPECT_EQ(CoveredAfter(1), kSmallBanner);

    RatingGate::Open();
    layouts->ShowCollapBanner(true);
    EXPECT_EQ(CoveredAfter(1), kSmallBanner);
    layouts->ShowCollapBanner(false);
    EXPECT_EQ(CoveredAfter(1), kZone);
}

// The gate is open here, so being organic is the sole reason for the zone to stay away. The MRec
// layout still works for these players.
TEST_F(BannersTest, OrganicPlayersGetNeitherTheZoneNorTheSmallBanner) {
    LaunchWithLayouts({});
    RatingGate::Open();
    layouts->ShowCollapBanner(false);
    EXPECT_EQ(CoveredAfter(1), 0);
    layouts->ShowBannerMRec(true);
    EXPECT_EQ(CoveredAfter(1), kBannerAndMRec);
}

TEST_F(BannersTest, TheZoneReturnsAtHomeUntilItIsClosedAndShowsOnceElsewhere) {
    LaunchWithLayouts({.platform = kPaidPlayer, .remote = R"({"time_refresh_mrec_banner": 10})"});
    RatingGate::Open();
    // With game time stopped, the closing and returning below must run on real time.
    Time::SetScale(0);
    layouts->ShowBannerMRec(true);
    layouts->ShowCollapBanner(true);
    // The zone is up at 4 seconds, has closed itself by 6, and is back at 11 because of the 10
    // second refresh. After the tap on its close button, another 10 seconds do not bring it back.
    EXPECT_EQ(CoveredAfter(4), kZone);
    EXPECT_EQ(CoveredAfter(2), kSmallBanner);
    EXPECT_EQ(CoveredAfter(5), kZone);
    Tap("mrec_close");
    EXPECT_EQ(CoveredAfter(10), kSmallBanner);

    layouts->ShowCollapBannerNoReset(true);
    EXPECT_EQ(CoveredAfter(1), kZone);
    EXPECT_EQ(CoveredAfter(10), kSmallBanner);
}

TEST_F(BannersTest, HidingCancelsTheAutoCloseAndTheLayoutCanComeBack) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    RatingGate::Open();
    layouts->ShowCollapBanner(true);
    RunSeconds(1);
    layouts->HideBannerMRecCollap();
    // Six seconds outlast the auto-close. Had it stayed pending, it could put the small banner
    // back and the reading would be 134 instead of 0.
    EXPECT_EQ(CoveredAfter(6), 0);
    layouts->ShowBannerBack2App();
    EXPECT_EQ(CoveredAfter(1), kZone);
}

TEST_F(BannersTest, ControlsAboveTheBannersRiseAndSinkWithThem) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    RatingGate::Open();
    const RectTransform& area = RectTransform::Of(Kit::AddAboveBanners(Kit::AddScreen(Spawn())));
    layouts->ShowCollapBannerNoReset(true);
    RunFrames(2);
    // The screen is half the canvas in size, so 750 units become 375 pixels and 134 become 67. The
    // top edge must stay at 960: the area shrinks from below and does not move as a whole.
    EXPECT_NEAR(area.ScreenRect().min.y, kZone / 2.0, 1);
    RunSeconds(6);
    EXPECT_NEAR(area.ScreenRect().min.y, kSmallBanner / 2.0, 1);
    EXPECT_NEAR(area.ScreenRect().max.y, 960, 1);
}

TEST_F(BannersTest, TheZoneKeepsShutWhereItWouldLiftAControlUnderTheTopBar) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    RatingGate::Open();
    // The top bar reaches 200 down, to 1720. The zone lifts the bottom edge by 750 and the middle by 375.
    const auto square = [](Place place) {
        // The place is captured by value because the builder runs long after this parameter is
        // gone.
        return [place](Entity& controls) { Kit::AddShape(controls, place.Sized(100), kWhite); };
    };
    // Squares are 100 high and placed by their centre. At the bottom, 920 + 50 + 750 gives 1720,
    // which just touches the bar, and 921 goes a unit under. In the middle, 960 + 335 + 50 + 375
    // is 1720 again. The hidden step adds up to 400 + 521 = 921, so inactive controls count as
    // well. The last three rows must not keep the zone shut.
    const std::vector<std::tuple<std::string, std::function<void(Entity&)>, int>> rows{
        {"at the bottom, just clear", square(At::Bottom(0, 920)), kZone},
        {"at the bottom, a unit under", square(At::Bottom(0, 921)), kSmallBanner},
        {"in the middle, just clear", square(At::Center(0, 335)), kZone},
        {"in the middle, a unit under", square(At::Center(0, 336)), kSmallBanner},
        {"hidden in a step, a unit under",
         [](Entity& controls) {
             Entity& step = Kit::AddGroup(Kit::AddGroup(controls, "steps"), "step", At::Bottom(0, 400).Sized(10));
             Kit::AddShape(step, At::Center(0, 521).Sized(100), kWhite);
             step.SetActive(false);
         },
         kSmallBanner},
        {"under it already", square(At::Top(0, -150)), kZone},
        {"a backdrop", [](Entity& controls) { Kit::AddBackdrop(controls); }, kZone},
        {"fitted under it",
         [](Entity& controls) {
             Kit::AddShape(Kit::AddFitted(controls, At::Inside({.top = 200}), {100, 1700}), At::Fill(), kWhite);
         },
         kZone},
    };
    for (const auto& [name, build, covered] : rows) {
        SCOPED_TRACE(name);
        Entity& screen = Kit::AddScreen(Spawn());
        Kit::AddGroup(screen, "top bar", At::Top(0, -100).Sized(1080, 200)).Add<Overhead>();
        Entity& controls = Kit::AddGroup(screen, "controls");
        controls.Add<AboveBanners>({.keepsClear = true});
        build(controls);
        layouts->ShowCollapBannerNoReset(false);
        EXPECT_EQ(CoveredAfter(1), covered);
        // Removes this row's controls, which could otherwise keep the zone shut for the next row.
        screen.Parent()->Destroy();
    }
}

TEST_F(BannersTest, TheOverlayReloadsNoSoonerThanItsRefreshTime) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    OverlayRecorder overlay;
    Platform::Install<NativeOverlay>(overlay);
    // The second request comes at 14 seconds and must not load again. There is still one load at
    // 28 seconds and a second by 31.
    for (int i = 0; i < 2; ++i) {
        layouts->ShowBanner(false);
        RunSeconds(14);
    }
    EXPECT_EQ(overlay.loads, 1);
    RunSeconds(3);
    EXPECT_EQ(overlay.loads, 2);
}

TEST_F(BannersTest, ARefreshTimeOfZeroOrLessMeansOnceASecond) {
    LaunchWithLayouts(
        {.platform = kPaidPlayer, .remote = R"({"banner_native_refresh_time": 0, "time_refresh_mrec_banner": -5})"});
    OverlayRecorder overlay;
    Platform::Install<NativeOverlay>(overlay);
    layouts->ShowBanner(false);
    RunSeconds(2.5);
    // One load at once and one after each full second: 0, 1 and 2 fall within 2.5 seconds.
    EXPECT_EQ(overlay.loads, 3);

    RatingGate::Open();
    layouts->ShowCollapBanner(false);
    EXPECT_EQ(CoveredAfter(2), kZone);
}

TEST_F(BannersTest, OverlayEventsAreActedOnAndMalformedOnesIgnored) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    OverlayRecorder overlay;
    Platform::Install<NativeOverlay>(overlay);
    NativeBannerController& banner = *NativeBannerController::Instance;

    // Empty text, an array in place of an object, and an amount of the wrong type. Each must be
    // logged once, and the single impression counted below shows that the last was not reported as
    // revenue.
    for (const char* bad : {"", "[1]", R"({"eventName": "PaidEvent", "valueMicros": "lots"})"}) {
        banner.OnAdEvent(bad);
    }
    EXPECT_EQ(log.Count("Failed to parse ad event JSON: "), 3);

    // The amount is in millionths, so 1500000 is reported as 1.5.
    banner.OnAdEvent(
        R"({"eventName": "PaidEvent", "valueMicros": 1500000, "currencyCode": "USD", "precisionType": 3})");
    ASSERT_EQ(Events("ad_impression_admob").size(), 1U);
    EXPECT_EQ(Events("ad_impression_admob")[0].Dump(),
              R"({"ad_platform":"Admob","ad_source_id":"","ad_source_name":"","value":1.5,"precision":"Precise",)"
              R"("currency":"USD","ad_format":"NATIVE","level":"0","play_mode":"master"})");
    EXPECT_EQ(Events("ad_revenue_sdk").at(0)["location"].As<std::string>(), "Loading");

    // A click turns the zone view off for about 30 seconds. Stopping game time shows that the wait
    // runs on real time: still off at 29 seconds, on again by 31.
    Time::SetScale(0);
    banner.OnAdEvent(R"({"eventName": "AdClicked"})");
    RunSeconds(29);
    EXPECT_FALSE(overlay.zoneOn);
    RunSeconds(2);
    EXPECT_TRUE(overlay.zoneOn);
}

TEST_F(BannersTest, AdmobsBannerTakesTheSmallBannersPlaceForSixSeconds) {
    LaunchWithLayouts({.platform = kPaidPlayer});
    layouts->ShowBanner(false);
    AdmobManager::Instance->ShowBanner(true);
    // Nothing is covered while AdMob's banner has the place. The small banner is still away at 5
    // seconds and back by 7, and hiding AdMob's banner early brings it back at once.
    EXPECT_EQ(CoveredAfter(5), 0);
    EXPECT_EQ(CoveredAfter(2), kSmallBanner);

    AdmobManager::Instance->ReloadBanner();
    EXPECT_EQ(CoveredAfter(2), 0);
    AdmobManager::Instance->HideBanner(true);
    EXPECT_EQ(CoveredAfter(0), kSmallBanner);
    EXPECT_EQ(log.Count("Destroying banner view."), 2);
}

TEST_F(BannersTest, ANativeSlotFillsForPaidPlayersAndGoesForOrganicOnes) {
    // The return type is written out because a lambda would otherwise deduce a plain Entity and
    // return a copy. The second of running time lets the slot fill or switch itself off.
    const auto addSlot = [this]() -> Entity& {
        Entity& root =
            Instantiate([](Entity& entity) { Kit::AddNativeAdSlot(Kit::AddScreen(entity), At::Center()); }, Spawn());
        RunSeconds(1);
        return root;
    };
    Launch({.platform = kPaidPlayer});
    addSlot();
    EXPECT_TRUE(Touches::IsReachable("native_ad"));
    EXPECT_EQ(Events("ad_revenue_sdk").at(0)["ad_format"].As<std::string>(), "native");
    NativeAdsUI::OnActiveNativeAds(false);
    EXPECT_FALSE(Touches::IsReachable("native_ad"));

    AdjustManager::Instance->AttributionChangedCallback({.trackerName = "Organic"});
    EXPECT_FALSE(addSlot().FindChild("native ad slot")->IsActive());
}

}
