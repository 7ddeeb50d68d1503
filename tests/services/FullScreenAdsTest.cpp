/*
 * Requests interstitial, rewarded and app-open ads under different simulated fills, and checks
 * that each caller is answered the right number of times and the game resumes afterwards. Launch
 * options choose which network has an ad and which fallback may replace it. Interstitials also
 * need the rating gate open, so their tests launch through a helper that opens it. Tests then
 * close the ad by tapping its button, and step time to cross capping, retry and expiry limits.
 */
#include "services/ads/Advertising.h"
#include "services/rating/RatingGate.h"
#include "tests/services/ServicesTest.h"

namespace {

// Platform settings for the outcomes. Without ad_fill even the back-fill has nothing to show;
// without mediation_fill alone, the back-fill still has an ad.
constexpr char kNoFill[] = R"({"ad_fill": false})";
constexpr char kOnlyBackFill[] = R"({"mediation_fill": false})";
constexpr char kShowFails[] = R"({"ad_show_fails": true})";
constexpr char kBackFillFails[] = R"({"mediation_fill": false, "ad_show_fails": true})";
constexpr AdsManager::Fallbacks kSubstitute{.isShowMRECWhenIntersFailed = true};

class FullScreenAdsTest : public ServicesTest {
protected:
    void LaunchPastTheGate(const Options& options) {
        Launch(options);
        RatingGate::Open();
    }

    /// Asks for an interstitial and closes it; false when none came.
    bool WatchInterstitial(bool ignoreCapping = false) {
        int calls = 0;
        Ads().ShowInterstitial(Count(calls), "Back_home", ignoreCapping);
        // A refused request answers its caller at once, so a count still at zero means an ad is on
        // screen waiting to be closed. Either way the count must end at exactly one.
        const bool shown = calls == 0;
        if (shown) {
            Tap("ad_close");
        }
        EXPECT_EQ(calls, 1);
        return shown;
    }

    // The whole absence passes as a single long frame between pausing and resuming.
    void StayAway(double seconds) {
        App::SetPaused(PauseReason::Background, true);
        app->RunFrame(seconds);
        App::SetPaused(PauseReason::Background, false);
    }

    static MediationNetwork& Network() { return Platform::Get<MediationNetwork>(); }
};

TEST_F(FullScreenAdsTest, AnInterstitialsCallerHearsExactlyOnceInEveryOutcome) {
    const struct {
        const char* name;
        Options options;
        bool shows;
    } outcomes[] = {
        {"closed", {}, true},
        {"switched off", {.remote = R"({"inter_ad_on_off": false})"}, false},
        {"no fill", {.platform = kNoFill}, false},
        {"no fill for the back-fill either", {.platform = kNoFill, .fallbacks = kAdFallbacks}, false},
        {"no fill for the substitute either", {.platform = kNoFill, .fallbacks = kSubstitute}, false},
        {"fails to show", {.platform = kShowFails}, false},
        {"back-fill closed", {.platform = kOnlyBackFill, .fallbacks = kAdFallbacks}, true},
        {"back-fill fails to show", {.platform = kBackFillFails, .fallbacks = kAdFallbacks}, false},
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        LaunchPastTheGate(outcome.options);
        int calls = 0;
        Ads().ShowInterstitial(Count(calls), "Back_home");
        // Leaves time for an answer that comes late. An ad that shows must still hold its caller
        // back, while every other outcome must have answered.
        RunSeconds(1);
        EXPECT_EQ(calls, outcome.shows ? 0 : 1);
        if (outcome.shows) {
            Tap("ad_close");
        }
        // A further second would reveal a repeated answer. Time scale and the app-open permission
        // are checked because a flow that ends badly could leave the game stopped or later ads
        // blocked.
        RunSeconds(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Ads().IsCanShowAOA());
    }
}

TEST_F(FullScreenAdsTest, AClickEndsTheFlowAndTheCloseAfterItDoesNotAgain) {
    LaunchPastTheGate({});
    int calls = 0;
    Ads().ShowInterstitial(Count(calls), "Back_home");
    RunSeconds(1);
    // Raises the network's click event directly, while the ad is still open. The caller is
    // answered here, so the close must not answer again.
    Network().Interstitial().onClicked();
    EXPECT_EQ(calls, 1);
    Tap("ad_close");
    EXPECT_EQ(calls, 1);
}

TEST_F(FullScreenAdsTest, ARequestDuringAnotherNeitherLosesACallerNorStacksAds) {
    for (const char* platform : {"{}", kOnlyBackFill}) {
        LaunchPastTheGate({.platform = platform, .fallbacks = kAdFallbacks});
        int first = 0, second = 0;
        Ads().ShowInterstitial(Count(first), "Back_home");
        Ads().ShowInterstitial(Count(second), "Back_home");
        // The second caller is answered immediately without an ad, and the first still waits for
        // its own. One tap then leaves the app unpaused, so no second ad lay beneath.
        EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
        Tap("ad_close");
        EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
        EXPECT_FALSE(App::IsPaused());
    }
}

TEST_F(FullScreenAdsTest, NoInterstitialShowsBeforeTheFirstResult) {
    Launch();
    EXPECT_FALSE(WatchInterstitial());
    EXPECT_TRUE(Events("inters_call_show").empty());
}

// The general switch is off, yet paid players still get interstitials, and 5 seconds after a close
// the next may show.
TEST_F(FullScreenAdsTest, PaidPlayersHaveTheirOwnSwitchAndCapping) {
    LaunchPastTheGate(
        {.platform = kPaidPlayer, .remote = R"({"inter_ad_on_off": false, "inter_ad_capping_time_user_paid": 5})"});
    EXPECT_TRUE(WatchInterstitial());
    RunSeconds(5);
    EXPECT_TRUE(WatchInterstitial());
}

TEST_F(FullScreenAdsTest, CappingRunsOnRealTimeFromTheCloseOfAnyFullScreenAd) {
    LaunchPastTheGate({});
    Ads().ShowInterstitial({}, "Rate_Close");
    Tap("ad_close");
    RunSeconds(1);
    Time::SetScale(0);
    // One second at normal speed and 58 with game time stopped make 59, so the limit of 60 still
    // refuses. One more real second allows it.
    RunSeconds(58);
    EXPECT_FALSE(WatchInterstitial());
    // Both requests count as calls, but the refused one never passes capping.
    EXPECT_EQ(Events("inters_call_show").size(), 2U);
    EXPECT_EQ(Events("inters_passed_capping_time").size(), 1U);
    RunSeconds(1);
    EXPECT_TRUE(WatchInterstitial());

    Time::SetScale(1);
    // Waits out the interstitial's own limit, so the refusal below can come only from the rewarded
    // ad just closed.
    RunSeconds(61);
    Ads().ShowRewarded({}, "Revive");
    Tap("ad_close");
    EXPECT_FALSE(WatchInterstitial());
    EXPECT_TRUE(WatchInterstitial(true));
}

TEST_F(FullScreenAdsTest, DisplaysAreCountedAndTheirRevenueReported) {
    LaunchPastTheGate({});
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(WatchInterstitial(true));
        // Gives the next ad time to load. Capping is already bypassed by the true above.
        RunSeconds(2);
    }
    EXPECT_EQ(AdsManager::CountInterShowed(), 5);
    // The count appears in the event name at 5 but not at 4.
    EXPECT_EQ(Events("ad_inter_displayed_4").size(), 0U);
    EXPECT_EQ(Events("ad_inter_displayed_5").size(), 1U);
    EXPECT_EQ(Events("af_inter_displayed_5").size(), 1U);
    EXPECT_EQ(Events("inters_displayed").at(0).Dump(), R"({"placement":"Back_home","error":""})");
    EXPECT_EQ(Events("ad_impression").at(0)["ad_unit_name"].As<std::string>(), "test-interstitial");
}

TEST_F(FullScreenAdsTest, ARewardIsPaidOnlyWhenEarned) {
    // A null button marks an outcome where no ad appears to be tapped. Closing earns the reward,
    // from the back-fill too, and aborting does not.
    const struct {
        Options options;
        const char* button;
        int rewards;
    } outcomes[] = {
        {{}, "ad_close", 1},
        {{}, "ad_abort", 0},
        {{.platform = kNoFill, .fallbacks = kAdFallbacks}, nullptr, 0},
        {{.platform = kShowFails}, nullptr, 0},
        {{.platform = kOnlyBackFill, .fallbacks = kAdFallbacks}, "ad_close", 1},
        {{.platform = kBackFillFails, .fallbacks = kAdFallbacks}, nullptr, 0},
    };
    for (const auto& outcome : outcomes) {
        Launch(outcome.options);
        int rewards = 0;
        Ads().ShowRewarded(Count(rewards), "Revive");
        if (outcome.button) {
            Tap(outcome.button);
        }
        // The wait comes before the count so that a late or repeated payment is caught.
        RunSeconds(4);
        EXPECT_EQ(rewards, outcome.rewards) << outcome.options.platform;
        EXPECT_TRUE(Ads().IsCanShowAOA());
    }
    // Two rows pay a reward, yet just one completed event is expected, so this event does not
    // count rewards.
    EXPECT_EQ(Events("rewarded_ad_completed").size(), 1U);
}

TEST_F(FullScreenAdsTest, ADoubleTapOnAVideoOfferPaysOnce) {
    Launch({.fallbacks = kAdFallbacks});
    int rewards = 0;
    Ads().ShowRewarded(Count(rewards), "Revive");
    // The repeated request must be dropped, not queued: one tap ends the pause, one reward is paid
    // and one call is recorded.
    Ads().ShowRewarded(Count(rewards), "Revive");
    Tap("ad_close");
    RunSeconds(3);
    EXPECT_FALSE(App::IsPaused());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Events("rewarded_call_show").size(), 1U);
}

TEST_F(FullScreenAdsTest, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinute) {
    Boot({.platform = kNoFill});
    std::vector<double> failures[2];
    Network().Interstitial().onLoadFailed.Subscribe(owner, [&] { failures[0].push_back(Time::Game()); });
    Network().Rewarded().onLoadFailed.Subscribe(owner, [&] { failures[1].push_back(Time::Game()); });
    // The waits 2, 4, 8, 16, 32, 64 and 64 add up to 190 seconds, so the eighth failure fits into
    // 200 and a ninth, 64 later, does not. Doubling therefore stops at 64.
    RunSeconds(200);
    for (const auto& times : failures) {
        ASSERT_EQ(times.size(), 8U);
        std::size_t failure = 0;
        for (const double wait : {2, 4, 8, 16, 32, 64, 64}) {
            EXPECT_NEAR(times[failure + 1] - times[failure], wait, 0.6);
            ++failure;
        }
    }
}

TEST_F(FullScreenAdsTest, RequestsWithoutAnAdDoNotMultiplyTheRetries) {
    LaunchPastTheGate({.platform = kNoFill});
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(WatchInterstitial());
        RunSeconds(1);
    }
    int failures = 0;
    Network().Interstitial().onLoadFailed.Subscribe(Count(failures));
    // One failure in 70 seconds means a single chain of retries with a long wait. A separate chain
    // for each of the six requests would fail more often.
    RunSeconds(70);
    EXPECT_EQ(failures, 1);
}

TEST_F(FullScreenAdsTest, TheSubstituteStopsTheGameKeepsItsAdAndCanBeClosedAfterFiveSeconds) {
    LaunchPastTheGate({.fallbacks = kSubstitute});
    // Spends the ad, and stops the clock on which the next one would load.
    ASSERT_TRUE(WatchInterstitial());
    Time::SetScale(0);
    // Capping runs on real time, so it expires here even though no new ad can load.
    RunSeconds(61);
    Time::SetScale(1);
    int calls = 0;
    Ads().ShowInterstitial(Count(calls), "Back_home");
    // What the screen that the caller opened asks for.
    Spawn().Add<Advertising>().ShowCollapBanner(false);
    // At 4.9 seconds the game is stopped and there is no close button; at 5.9 there is one. The
    // MRec must still be there despite the layout request above, and closing removes it and
    // restarts the game.
    RunSeconds(4.9);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Touches::IsReachable("ad_close"));
    RunSeconds(1);
    EXPECT_TRUE(Touches::IsReachable("ad_mrec"));
    Tap("ad_close");
    EXPECT_FALSE(Touches::IsReachable("ad_mrec"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FullScreenAdsTest, OnlyALongAbsenceThatWasNoAdCountsAsAReturn) {
    Launch();
    int returns = 0;
    AdsManager::OnReturnToApp.Subscribe(Count(returns));
    // An absence of 29 seconds is too short and one of 31 is enough. The 40 seconds between them
    // belong to an ad, so they count as ad time and not as a return.
    StayAway(29);
    Ads().ShowRewarded({}, "Revive");
    RunSeconds(40);
    Tap("ad_close");
    EXPECT_EQ(returns, 0);
    EXPECT_NEAR(Ads().AdsDuration(), 40, 0.5);
    StayAway(31);
    EXPECT_EQ(returns, 1);
}

TEST_F(FullScreenAdsTest, TheAppOpenAdIsCappedAndExpires) {
    Launch();
    // Comes back after the given absence, asks for the ad and takes a paused app as proof that it
    // shows. Closing it here lets the next call start unpaused.
    const auto showsAfter = [this](double seconds) {
        StayAway(seconds);
        Ads().ShowAOA(false);
        RunSeconds(1);
        const bool shown = App::IsPaused();
        if (shown) {
            Tap("ad_close");
            RunSeconds(1);
        }
        return shown;
    };
    // A minute short of four hours the loaded ad is still good. After it shows, 290 seconds are
    // too few, but ten more suffice, so a refusal does not restart the cap. A minute past four
    // hours the waiting ad has expired and must not show.
    EXPECT_TRUE(showsAfter(4 * 3600 - 60));
    EXPECT_FALSE(showsAfter(290));
    EXPECT_TRUE(showsAfter(10));
    EXPECT_FALSE(showsAfter(4 * 3600 + 60));
}

}
