/*
 * Plays the loading overlay, the no-internet panel and the back-to-game panel through whole
 * launches, with the network, the background and the clock under the test's control. A test writes
 * its configuration through Boot or LaunchToHome, changes one condition, runs frames, and then
 * looks at what can be touched and which events were written. Pause notifications gather in
 * `pauses` over the whole test, so their exact order can be compared.
 */
#include "content/services/LoadingScreens.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/core/Static.h"
#include "services/ads/NativeAdsUI.h"
#include "services/overlays/PanelNoInternet.h"
#include "tests/services/OverlayTest.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using Touches::IsReachable;

constexpr char kNeedsNetwork[] = R"({"offline_play_on_off": true})";

class OverlaysTest : public OverlayTest {
protected:
    OverlaysTest() {
        // Subscribed once for the whole test; the subscription still delivers after Boot has
        // replaced the app.
        MiniGame::EventManager::OnGamePause.Subscribe(
            owner, [this](Ref<const Object>, bool paused) { pauses.push_back(paused); });
    }

    static LoadingController& Loading() { return *Global().LoadingController(); }

    /// Runs the loading overlay to its end, closing any ad. Answers whether there was one.
    bool FinishLoading() {
        EXPECT_TRUE(Loading().IsLoading());
        // A full-screen ad pauses the app in the middle of loading, so the wait ends at either
        // event. The ad format then tells which it was, and a second wait follows the rest of the
        // loading once the ad is closed.
        EXPECT_TRUE(RunUntil([] { return !Loading().IsLoading() || App::IsPaused(); }));
        const bool hadAd = Desktop::FullScreenAdFormat() == "appopen";
        if (hadAd) {
            Tap("ad_close");
        }
        EXPECT_TRUE(RunUntil([] { return !Loading().IsLoading(); }));
        return hadAd;
    }

    void LeaveAppFor(double seconds) {
        App::SetPaused(PauseReason::Background, true);
        // The whole absence is a single frame of that length. The two frames after the return give
        // the overlay time to appear, which FinishLoading requires on entry.
        app->RunFrame(seconds);
        App::SetPaused(PauseReason::Background, false);
        RunFrames(2);
    }

    std::vector<bool> pauses;
};

TEST_F(OverlaysTest, TheFirstLaunchBarWaitsForTheNetworkThenStartsAttributionAndGoesHome) {
    Boot({.remote = kNeedsNetwork});
    RunSeconds(1);
    Desktop::SetNetworkReachable(false);
    // Waits the full 15 seconds, so the bar is shown to hold and not merely to be slow.
    EXPECT_FALSE(ReachesHome());
    EXPECT_FALSE(*Static::FirstLoadingFinish);
    EXPECT_TRUE(DataFiles::Events("start").empty());
    Tap("wifi_settings");
    EXPECT_EQ(DataFiles::Events("start_activity").at(0)["action"].As<std::string>(), "android.settings.WIFI_SETTINGS");

    Desktop::SetNetworkReachable(true);
    EXPECT_TRUE(ReachesHome());
    EXPECT_TRUE(*Static::FirstLoadingFinish);
    EXPECT_EQ(DataFiles::Events("start").size(), 1U);
}

TEST_F(OverlaysTest, TheAppOpenAdShowsOncePerLaunchButNotAtTheFirst) {
    // Both rounds share one data directory, so the second is a later launch of the same
    // installation and gets the ad.
    for (const bool expectsAd : {false, true}) {
        LaunchToHome({});
        int calls = 0;
        Loading().ShowLoading({owner, [&] { ++calls; }});
        Loading().ShowLoading({owner, [] { ADD_FAILURE() << "A second request is dropped"; }});
        RunSeconds(2.3);
        EXPECT_THAT(Ui::VisibleTexts(), Contains("90%"));
        EXPECT_EQ(FinishLoading(), expectsAd);
        EXPECT_EQ(calls, 1);

        // A further loading in the same launch has no ad and takes about 1.55 real seconds.
        Loading().ShowLoading({});
        const double start = Time::Real();
        EXPECT_FALSE(FinishLoading());
        EXPECT_NEAR(Time::Real() - start, 1.55, 0.05);
    }
}

TEST_F(OverlaysTest, TheReturnOverlayEndsWithGameTimeStoppedHonoursTheCappingAndRestoresTheBanners) {
    LaunchToHome({});
    Banners().ShowBannerMRec(false);
    // With game time stopped, an overlay that counted scaled time would never end and
    // FinishLoading would fail.
    Time::SetScale(0);
    // An absence of 400 seconds brings an ad; the 40 seconds that follow it do not. The banner
    // must return in both cases.
    for (const auto& [away, expectsAd] : {std::pair{400, true}, {40, false}}) {
        LeaveAppFor(away);
        EXPECT_FALSE(IsReachable("ad_mrec"));
        EXPECT_EQ(FinishLoading(), expectsAd);
        RunFrames(3);
        EXPECT_TRUE(IsReachable("ad_mrec"));
    }
}

TEST_F(OverlaysTest, LosingTheNetworkPausesAndTheHiddenLayoutReallyComesBack) {
    LaunchToHome({.remote = kNeedsNetwork, .platform = R"({"media_source": "applovin_int"})"});
    const std::pair<EStatusAds, const char*> layouts[] = {{EStatusAds::Banner, "ad_native_banner"},
                                                          {EStatusAds::BannerMRec, "ad_mrec"},
                                                          {EStatusAds::Collap, "ad_native_banner"},
                                                          {EStatusAds::CollapNoReset, "ad_native_banner"}};
    for (const auto& [layout, ad] : layouts) {
        Banners().Show(layout, false);
        RunFrames(5);
        Desktop::SetNetworkReachable(false);
        RunFrames(5);
        EXPECT_FALSE(IsReachable(ad));
        Desktop::SetNetworkReachable(true);
        RunFrames(5);
        EXPECT_TRUE(IsReachable(ad)) << static_cast<int>(layout);
        // Emptying the list leaves exactly one pause and one resume to each layout; otherwise the
        // second round would find four entries.
        EXPECT_THAT(std::exchange(pauses, {}), ElementsAre(true, false));
    }
}

TEST_F(OverlaysTest, ByDefaultTheGamePlaysOffline) {
    Boot({});
    Desktop::SetNetworkReachable(false);
    EXPECT_TRUE(ReachesHome());
    EXPECT_FALSE(Global().PanelNoInternet()->IsShow());
}

TEST_F(OverlaysTest, BackToGameHoldsTheRoundForFiveRealSecondsOfConnection) {
    Boot({.remote = kNeedsNetwork});
    PanelBack2Game& panel = Instantiate(AddBackToGameOverlay, Global().GetEntity());
    // Outside the mini-game scene Show leaves the panel inactive.
    panel.Show();
    EXPECT_FALSE(panel.IsActiveAndEnabled());
    ASSERT_TRUE(ReachesHome());
    Scenes::Register(SceneNames::kMiniGame, [](Entity&) {});
    Scenes::LoadAsync(SceneNames::kMiniGame);
    RunFrames();
    std::vector<bool> nativeAds;
    NativeAdsUI::OnActiveNativeAds.Subscribe(owner, [&](bool active) { nativeAds.push_back(active); });

    Time::SetScale(0);
    panel.Show();
    // 4.8 seconds count towards the five, the 2 seconds offline do not, and 0.4 more make 5.2, so
    // the panel closes.
    RunSeconds(4.8);
    Desktop::SetNetworkReachable(false);
    RunSeconds(2);
    EXPECT_TRUE(panel.IsActiveAndEnabled());
    Desktop::SetNetworkReachable(true);
    RunSeconds(0.4);
    EXPECT_FALSE(panel.IsActiveAndEnabled());
    // The panel pauses, then the lost network does; the network's return takes back one pause and
    // the closing panel the other.
    EXPECT_THAT(pauses, ElementsAre(true, true, false, false));
    EXPECT_THAT(nativeAds, ElementsAre(false, true));
}

}
