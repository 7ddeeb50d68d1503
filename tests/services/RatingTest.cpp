/*
 * Exercises the two ways of asking for a rating, the prompt behind RateManager and the PanelRating
 * dialog, from the condition that opens them to the review or store page they lead to. Taps go
 * through the real touch path, and the outcome is read from the events the desktop platform
 * writes: "launch" for a review, "open_url" for a store page. Both depend on saved values that
 * outlive a relaunch, so the order of calls within a test matters.
 */
#include "content/services/RatingPanels.h"
#include "content/ui/Icon.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "services/ServiceSettings.h"
#include "services/rating/KVRate.h"
#include "tests/services/OverlayTest.h"
#include "tests/support/FailingWrites.h"

namespace {

using KV::Rate::RateManager;
using Touches::IsReachable;

// Lets the first request open the prompt; with the default settings it takes the third.
constexpr char kAskAtOnce[] = R"({"level_show_rate": 1})";
constexpr char kReviewFails[] = R"({"review_fails": true})";

class RatingTest : public OverlayTest {
protected:
    static RateManager& Prompt() { return *Global().RateManager(); }
    static int Count() { return SaveStore::Get("Call_rate_count", 0); }

    // The size is asserted first, because the element access below needs exactly one entry. The
    // prefix tells the web page from the store app.
    static void ExpectStoreOpenedOnce(const std::string& prefix) {
        const std::vector<Json> opened = DataFiles::Events("open_url");
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened[0]["url"].As<std::string>(), prefix + ServiceSettings::Get().packageId);
    }

    // Needs `level_show_rate` set to 1 in `files`: level 0 is then refused and level 1 accepted.
    // With false as the second argument the call answers the question without showing the dialog,
    // and with true it also opens it.
    PanelRating& OpenDialog(const Files& files) {
        LaunchToHome(files);
        PanelRating& dialog = Instantiate(AddRatingDialog, Scenes::Active());
        EXPECT_FALSE(dialog.ShowIfSatisfiedCondition(0, true));
        EXPECT_TRUE(dialog.ShowIfSatisfiedCondition(1, false));
        EXPECT_FALSE(dialog.IsActiveAndEnabled());
        EXPECT_TRUE(dialog.ShowIfSatisfiedCondition(1, true));
        return dialog;
    }
};

TEST_F(RatingTest, ThePromptOpensOnceAtTheThirdGameAndItsCloseRestoresTheBannersAndShowsAnAd) {
    LaunchToHome({});
    RunSeconds(60);
    Banners().ShowBannerMRec(false);
    for (const bool opens : {false, false, true}) {
        Prompt().Show();
        EXPECT_EQ(Prompt().IsOpen(), opens);
        // Already true after the first request, so this flag does not mean that the prompt has
        // opened.
        EXPECT_TRUE(RateManager::IsCallShowRate());
    }
    // The open prompt replaces the large banner with the small one, and closing it brings the
    // large one back.
    EXPECT_EQ(Banners().Status(), EStatusAds::Banner);

    Tap("rate_close");
    RunSeconds(0.3);
    EXPECT_FALSE(Prompt().IsOpen());
    EXPECT_EQ(Banners().Status(), EStatusAds::BannerMRec);
    EXPECT_EQ(Desktop::FullScreenAdFormat(), "interstitial");
    Tap("ad_close");
    // Closing without rating still uses up the prompt: it does not open again, although nothing
    // was rated.
    Prompt().Show();
    EXPECT_FALSE(Prompt().IsOpen() || RateManager::IsRated());
}

TEST_F(RatingTest, WithTheFilterOffThePromptStaysInactiveButTheGateOpens) {
    LaunchToHome({.remote = R"({"level_show_rate": 1, "rating_filter_on_off": false})"});
    Prompt().Show();
    EXPECT_FALSE(Prompt().GetEntity().IsActive());
    EXPECT_TRUE(RateManager::IsCallShowRate());
}

TEST_F(RatingTest, FewerStarsLeadToFeedbackAndEndTheCounting) {
    LaunchToHome({.remote = kAskAtOnce});
    Prompt().Show();
    Tap("rate_star_4");
    // Four stars need a separate submit, while the tests with five stars go on without one.
    Tap("rate_submit");
    RunSeconds(1);
    Prompt().Show();
    EXPECT_FALSE(Prompt().IsOpen());
    // The second request came after the feedback and must not raise the count.
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(DataFiles::Events("launch").empty());
}

TEST_F(RatingTest, FiveStarsLaunchTheReviewEvenWhenItCouldNotBePreparedEarlier) {
    LaunchToHome({.remote = kAskAtOnce});
    // Offline while the prompt opens, so no review can be prepared then. The network is back
    // before the fifth star is tapped, and the review has to be obtained at that point.
    Desktop::SetNetworkReachable(false);
    Prompt().Show();
    RunSeconds(1);
    Desktop::SetNetworkReachable(true);
    Tap("rate_star_5");
    RunSeconds(1);
    EXPECT_FALSE(Prompt().IsOpen());
    EXPECT_EQ(DataFiles::Events("launch").size(), 1U);
    EXPECT_TRUE(DataFiles::Events("open_url").empty());
}

TEST_F(RatingTest, AFailedReviewOpensTheStorePageOnceAndLaunchesNothing) {
    LaunchToHome({.remote = kAskAtOnce, .platform = kReviewFails});
    Prompt().Show();
    Tap("rate_star_5");
    RunSeconds(1);
    ExpectStoreOpenedOnce(ServiceSettings::Get().storeWebPrefix);
    EXPECT_TRUE(DataFiles::Events("launch").empty());
}

TEST_F(RatingTest, TheLauncherOpensAPromptOnlyBeforeTheGateHasOpened) {
    LaunchToHome({});
    auto& launcher = Spawn().Add<KV::Rate::KVRate>({.prompt = AddRatingPrompt, .canvasTrans = Spawn()});
    launcher.CallRatePopup();
    Tap("rate_close");
    RunSeconds(1);
    launcher.CallRatePopup();
    RunSeconds(1);
    EXPECT_FALSE(IsReachable("rate_star_1"));
}

TEST_F(RatingTest, AStarSwellsOnlyWhileTheFingerIsOverIt) {
    LaunchToHome({.remote = kAskAtOnce});
    Prompt().Show();
    RunSeconds(1);
    // Stopped game time shows that the swelling runs on real time.
    Time::SetScale(0);
    const Vec2 center = Touches::Find("rate_star_1").value();
    const auto settledScale = [&] {
        RunSeconds(0.2);
        return Prompt().GetEntity().FindChild("rate_star_1")->LocalScale().x;
    };
    Touches::Down(*app, center);
    EXPECT_FLOAT_EQ(settledScale(), 1.1f);
    // The finger stays down while it moves off the star and back, so the star must follow the
    // position and not just the press.
    Touches::Move(*app, center + Vec2{0, 200});
    EXPECT_FLOAT_EQ(settledScale(), 1);
    Touches::Move(*app, center);
    EXPECT_FLOAT_EQ(settledScale(), 1.1f);
}

TEST_F(RatingTest, TheDialogFillsStarsOneByOneAndOnlyTheLastChoiceCounts) {
    PanelRating& dialog = OpenDialog({.remote = kAskAtOnce});
    const auto goldStars = [&] {
        return std::ranges::count(dialog.GetEntity().FindAllInChildren<Image>(), SpriteOf(Icon::Star),
                                  [](Ref<Image> image) { return image->GetSprite(); });
    };
    Tap("rate_star_5");
    // Tapped without the wait in Tap, so the second choice arrives while the first is still
    // filling. Gold stars then go 1, 2, 3 and stop there; a surviving first choice would carry on
    // to 5.
    Touches::Tap(*app, "rate_star_3");
    EXPECT_EQ(goldStars(), 1);
    RunSeconds(0.15);
    EXPECT_EQ(goldStars(), 2);
    EXPECT_FALSE(IsReachable("rate_now"));
    RunSeconds(2);
    EXPECT_EQ(goldStars(), 3);
    EXPECT_FALSE(PanelRating::IsRated());

    Tap("rate_now");
    Tap("rate_no_thanks");
    EXPECT_FALSE(dialog.IsActiveAndEnabled() || dialog.ShowIfSatisfiedCondition(true));
    EXPECT_TRUE(DataFiles::Events("request").empty());
}

TEST_F(RatingTest, TheDialogsFifthStarRatesAtOnceAndFallsBackToTheStoreApp) {
    const PanelRating& dialog = OpenDialog({.remote = kAskAtOnce, .platform = kReviewFails});
    Tap("rate_star_5");
    RunSeconds(1.3);
    // The rating is recorded while the dialog is still visible; it closes between 1.3 and 1.5
    // seconds after the tap.
    EXPECT_TRUE(dialog.IsActiveAndEnabled() && PanelRating::IsRated());
    RunSeconds(0.2);
    EXPECT_FALSE(dialog.IsActiveAndEnabled());
    ExpectStoreOpenedOnce(ServiceSettings::Get().storeMarketPrefix);
}

TEST_F(RatingTest, TheDialogStoresThatItWasAskedForAndTheCountTogetherOrNeither) {
    using Stored = std::pair<std::optional<std::string>, std::optional<std::string>>;
    // Asks on a fresh install while the writes from the `failing`th on fail, and answers how many were tried.
    const auto ask = [this](int failing) {
        // The app goes first so that the database is closed before its files are removed. The -wal
        // and -shm companions go too, since they could carry old state into the new install.
        app.reset();
        for (const char* part : {"save.db", "save.db-wal", "save.db-shm"}) {
            std::filesystem::remove(data.Path() / part);
        }
        Relaunch();
        LaunchToHome({.remote = kAskAtOnce});
        PanelRating& dialog = Instantiate(AddRatingDialog, Scenes::Active());
        // Created after the launch so that it counts and fails just the writes of the request, and
        // gone again before the next relaunch.
        const FailingWrites failures(failing);
        EXPECT_TRUE(dialog.ShowIfSatisfiedCondition(true));
        return failures.Tried();
    };
    const auto stored = [this] {
        // Reading after a relaunch shows what reached the disk, not what was in memory.
        Relaunch();
        return Stored{SaveStore::GetRaw("PanelRating_IsCallShowRate"), SaveStore::GetRaw("Call_rate_count")};
    };
    // A run without failures gives the number of writes; the loop then repeats the request once
    // for each of them, failing from that write on. Both values or neither may remain.
    const int writes = ask(std::numeric_limits<int>::max());
    ASSERT_EQ(stored(), Stored("true", "1"));
    for (int failing = 1; failing <= writes; ++failing) {
        ask(failing);
        const Stored kept = stored();
        EXPECT_TRUE(kept == Stored("true", "1") || kept == Stored()) << "failing at write " << failing;
    }
}

}
