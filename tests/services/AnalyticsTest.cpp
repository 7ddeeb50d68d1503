/*
 * Launches the simulated game, calls the analytics managers as the game or an ad service would,
 * and checks the recorded events, the captured log lines or the managers' own answers. Saved
 * values outlive a launch within a test, so a second Launch plays a returning player. A log
 * capture has to exist before the launch whose lines it should hold.
 */
#include "engine/storage/SaveStore.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/ConversionData.h"
#include "tests/services/ServicesTest.h"

#include <climits>

namespace {

using namespace std::chrono_literals;
using AnalyticsTest = ServicesTest;

// Halves go to the even neighbour: 2.5 is reported as 2 and 3.5 as 4, where rounding up would give
// 3 and 4. The first event is compared as text, so the order of its fields matters too.
TEST_F(AnalyticsTest, ALevelReportsItsSecondsOfAdsWithHalvesToEven) {
    Launch();
    AnalyticsManager& analytics = *AnalyticsManager::Instance;
    Ads().SetAdsDuration(2.5f);
    analytics.LogLevelEndEvent(true, "");
    Ads().SetAdsDuration(3.5f);
    analytics.LogLevelEndEvent(false, "quit");
    analytics.LogLevelStartNoParamEvent();

    const std::vector<Json> ends = Events("level_end");
    EXPECT_EQ(ends.at(0).Dump(), R"({"level":"0","play_mode":"master","success":"True","reason":"","ad_duration":2})");
    EXPECT_EQ(ends.at(1)["ad_duration"].As<int>(), 4);
    EXPECT_EQ(Events("level_start").size(), 1U);
    EXPECT_EQ(Ads().AdsDuration(), 0);
}

TEST_F(AnalyticsTest, AFailedReportNeverReachesItsCaller) {
    Launch();
    GameManager::Instance->GetEntity().Destroy();
    // Gives the destruction a frame to take effect before the reports look for the game.
    RunFrames();
    AnalyticsManager::Instance->LogLevelEndEvent(true, "");
    AnalyticsManager::Instance->LogAdImpressionAdmob("native", {}, std::nullopt);
    EXPECT_TRUE(Events("level_end").empty());
    EXPECT_TRUE(Events("ad_revenue_sdk").empty());
}

TEST_F(AnalyticsTest, DaysAreCountedByWholeDates) {
    // Offsets count from one fixed moment, not from the row above. The third launch comes a minute
    // after the second, so days played stays 2 and retention 1. At 32 days the retention follows
    // the calendar while days played rises by just one.
    const struct {
        std::chrono::seconds later;
        int daysPlayed, retention;
    } starts[] = {{0s, 1, 0}, {24h + 1min, 2, 1}, {24h + 2min, 2, 1}, {32 * 24h + 1min, 3, 32}};
    for (const auto& start : starts) {
        const LogCapture lines;
        Launch({.later = start.later});
        EXPECT_TRUE(lines.Contains(fmt::format("SetUserproperties:days_played-{}", start.daysPlayed)));
        EXPECT_TRUE(lines.Contains(fmt::format("SetUserproperties:retent_type-{}", start.retention)));
    }
}

TEST_F(AnalyticsTest, SavedDatesAndCountsThatCannotBeTrueAreReportedAsTheirDefaults) {
    Launch();
    const std::pair<const char*, const char*> impossible[] = {
        {"lastTimePlay", "1e300"},
        {"firstTimePlay", "-1e300"},
        {"days_played", "-4"},
    };
    for (const auto& [key, text] : impossible) {
        SaveStore::SetRaw(key, text);
    }
    // An extreme but possible level, which must be reported unchanged while the three impossible
    // values fall back to 1 and 0.
    SaveStore::Set("high_level", INT_MAX);
    const LogCapture lines;
    Launch();
    for (const char* property : {"days_played-1", "retent_type-0", "level-2147483647"}) {
        EXPECT_TRUE(lines.Contains(fmt::format("SetUserproperties:{}", property))) << property;
    }
    for (const auto& [key, text] : impossible) {
        EXPECT_EQ(lines.Count(fmt::format("The saved {} cannot be true", key)), 1) << key;
    }
}

// The media source decides, even against a status of "Organic". A null source still parses and
// counts as not paid.
TEST_F(AnalyticsTest, OnlyTheKnownNetworksMakeAPlayerPaid) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"af_status": "Organic", "media_source": "Facebook Ads"})", true},
        {R"({"media_source": "examplenetwork_int"})", true},
        {R"({"af_status": "Non-organic", "media_source": "a_friend"})", false},
        {R"({"media_source": null})", false},
    };
    for (const auto& [text, paid] : cases) {
        EXPECT_EQ(ConversionData::Parse(text).value().isPaid, paid) << text;
    }
}

TEST_F(AnalyticsTest, AppsFlyerDecidesOnceAndNotFromMalformedData) {
    Boot({.platform = kPaidPlayer});
    AppsFlyerManager::Instance->onConversionDataSuccess("{oops");
    EXPECT_TRUE(log.Contains("Failed to process conversion data: "));
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    // Without usable data the check still completes within three seconds.
    RunSeconds(3);
    EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());

    // This launch no longer asks for a paid player, yet the answer stays "not organic": the first
    // run's decision is kept.
    Launch();
    EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
}

TEST_F(AnalyticsTest, OnlyADeepLinkOverrulesAdjust) {
    Launch();
    AdjustManager& adjust = *AdjustManager::Instance;
    adjust.AttribuitionData();
    EXPECT_TRUE(RunUntil(AdjustManager::IsUserOrganic));
    // A campaign arriving after the decision changes nothing, whereas a deep link does, even one
    // without a value.
    adjust.AttributionChangedCallback({.trackerName = "A campaign"});
    EXPECT_TRUE(AdjustManager::IsUserOrganic());
    adjust.DeferredDeeplinkCallback(std::nullopt);
    EXPECT_FALSE(AdjustManager::IsUserOrganic());
}

}
