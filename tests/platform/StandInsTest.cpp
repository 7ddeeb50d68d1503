#include "content/services/StandInLooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/AdjustService.h"
#include "platform/AdmobNetwork.h"
#include "platform/AnalyticsService.h"
#include "platform/AppsFlyerService.h"
#include "platform/ConsentService.h"
#include "platform/MediationNetwork.h"
#include "platform/NativeOverlay.h"
#include "platform/Platform.h"
#include "platform/RemoteValues.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/EventLog.h"
#include "tests/support/AppTest.h"
#include "tests/support/DataFiles.h"
#include "tests/support/Touches.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Touches::IsReachable;

// Puts the app's pause and resume into the same list as the ad signals, which is how the tests see
// a reward arrive after the resume and not merely at some point.
class PauseWitness final : public Component {
public:
    explicit PauseWitness(std::vector<std::string>& heard) : _heard(heard) {}

private:
    void OnAppPause(bool paused) override { _heard.emplace_back(paused ? "pause" : "resume"); }

    std::vector<std::string>& _heard;
};

/// A well-formed object with `member`, padded far beyond the size of any real file.
std::string Padded(std::string_view member) {
    // The doubled braces are literal ones, so `"count": 9` gives {"count": 9, "padding": "   ..."}
    // with 2 << 20 = 2097152 spaces. The text stays valid JSON, which leaves its size as the one
    // reason to refuse it.
    return fmt::format(R"({{{}, "padding": "{}"}})", member, std::string(2 << 20, ' '));
}

class StandInsTest : public AppTest {
protected:
    // The file is written before the relaunch so that the new launch reads it. The witness is
    // spawned afterwards, into the relaunched app, and the list is cleared last, so that nothing
    // heard from an earlier launch counts.
    void Launch(std::string_view platform = "{}") {
        DataFiles::Write("platform.json", platform);
        Relaunch();
        Desktop::Install(StandInLooks());
        Spawn().Add<PauseWitness>(heard);
        heard.clear();
    }

    // Keeps the bare pointer `name`, so pass a string literal. The signal's arguments are dropped;
    // just the fact and the order of the event are kept.
    template <class... Args>
    void Note(Signal<Args...>& signal, const char* name) {
        signal.Subscribe(owner, [this, name](Args...) { heard.emplace_back(name); });
    }

    // Subscribes before loading, so that a failure is heard however early it comes. Use it once
    // per ad and launch, since a second call would subscribe again and double the names.
    MediatedFullScreenAd& Load(MediatedFullScreenAd& ad) {
        Note(ad.onLoadFailed, "load failed");
        Note(ad.onDisplayed, "displayed");
        Note(ad.onDisplayFailed, "display failed");
        Note(ad.onRevenuePaid, "paid");
        Note(ad.onClicked, "clicked");
        Note(ad.onRewardEarned, "reward");
        Note(ad.onHidden, "hidden");
        ad.Load("unit");
        RunFrames();
        return ad;
    }

    void Tap(std::string_view name) { Touches::Tap(*app, name); }
    // Empties the list as it returns it, so the next expectation covers later events alone.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    static MediationNetwork& Mediation() { return Platform::Get<MediationNetwork>(); }

    // A name that cannot be reached gives an empty rectangle, so a comparison with a real place
    // fails instead of reading past the end.
    static Rect RectOf(std::string_view name) {
        const auto receivers = Ui::ReachableReceivers();
        const auto found = std::ranges::find(receivers, name, &Ui::Receiver::name);
        return found != receivers.end() ? found->screenRect : Rect{};
    }

    Lifetime owner;
    std::vector<std::string> heard;
};

TEST_F(StandInsTest, AVideoPausesTheAppAboveTheGameAndReportsTheRestOnlyAfterTheResume) {
    Launch();
    Entity& game = Spawn();
    game.Add<Canvas>({.sortingOrder = 1000});
    game.AddChild("game").Add<Button>();
    // With game time stopped, the video still has to count down and finish.
    Time::SetScale(0);
    MediatedFullScreenAd& video = Load(Mediation().Rewarded());

    video.Show();
    // Show reports nothing before a frame has run, yet the loaded ad is used up at once.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(video.IsReady());
    RunSeconds(1.8);
    EXPECT_EQ(Desktop::FullScreenAdFormat(), "rewarded");
    EXPECT_FALSE(IsReachable("game") || IsReachable("ad_close"));
    Tap("ad_click");
    // This brings the video to 2.1 seconds: the button for leaving early has gone and the closing
    // one takes its place. The click made at 1.8 seconds is not in the list yet, because it is
    // held back until the app resumes.
    RunSeconds(0.3);
    EXPECT_FALSE(IsReachable("ad_abort"));
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "paid", "pause"));

    Tap("ad_close");
    EXPECT_THAT(heard, ElementsAre("resume", "clicked", "reward", "hidden"));
    EXPECT_EQ(Desktop::FullScreenAdFormat(), "");
    EXPECT_TRUE(IsReachable("game"));
}

TEST_F(StandInsTest, LeavingAVideoEarlyEarnsNothing) {
    Launch();
    Load(Mediation().Rewarded()).Show();
    // Just short of the end, so the early exit is still there. The list then has no "reward",
    // though the view was paid for.
    RunSeconds(1.9);
    Tap("ad_abort");
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("displayed", "paid", "pause", "resume", "hidden"));
}

TEST_F(StandInsTest, TheUnhappyPathsEndInAFailureAndNeverPause) {
    // Calls Show even when the load has failed, which is why one attempt can give two failures.
    // The lists are compared exactly, so a stray "pause" would fail the test.
    const auto attempt = [&] {
        Load(Mediation().Interstitial()).Show();
        RunFrames(5);
        return TakeHeard();
    };
    for (const char* platform : {R"({"ad_fill": false})", R"({"mediation_fill": false})"}) {
        Launch(platform);
        EXPECT_THAT(attempt(), ElementsAre("load failed", "display failed")) << platform;
    }
    // Here the load succeeds and the showing fails, so a single failure is heard.
    Launch(R"({"ad_show_fails": true})");
    EXPECT_THAT(attempt(), ElementsAre("display failed"));
    Launch();
    Desktop::SetNetworkReachable(false);
    EXPECT_THAT(attempt(), ElementsAre("load failed", "display failed"));
}

TEST_F(StandInsTest, AnAdmobAdOutlivesItsHolderWhileItShowsAndKeepsOthersOffTheScreen) {
    Launch();
    std::shared_ptr<AdmobFullScreenAd> ad;
    Platform::Get<AdmobNetwork>().LoadAppOpenAd("unit",
                                                {owner, [&](auto loaded, const ErrorMessage&) { ad = loaded; }});
    MediatedFullScreenAd& other = Load(Mediation().Interstitial());
    ASSERT_TRUE(ad);
    Note(ad->onOpened, "opened");
    Note(ad->onPaid, "paid");
    Note(ad->onClosed, "closed");

    // The temporary pointer dies at the end of this statement. From then on the test holds no
    // pointer to the ad, and its later signals arrive only if something else keeps it alive while
    // it shows.
    std::exchange(ad, nullptr)->Show();
    // The screen is taken, so this ad is refused. Its failure comes last in the list, after the
    // first ad has closed.
    other.Show();
    EXPECT_EQ(Desktop::FullScreenAdFormat(), "appopen");
    Tap("ad_close");
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("opened", "paid", "pause", "resume", "closed", "display failed"));
}

TEST_F(StandInsTest, TheRectangleHasItsRealSizeAndPlaceAndPaysOncePerLoadWhenSeen) {
    Launch();
    MediatedAdView& mrec = Mediation().MRec();
    Note(mrec.onRevenuePaid, "paid");
    mrec.Create("unit", AdViewPosition::Centered);
    RunFrames(3);
    // A created view stays hidden and unpaid until it is shown, even after it has had frames to
    // load.
    EXPECT_FALSE(IsReachable("ad_mrec"));
    EXPECT_THAT(heard, IsEmpty());

    mrec.SetPosition({40, 100});
    // Hiding and showing again is not a new load, so the second round must not pay.
    for (int i = 0; i < 2; ++i) {
        mrec.Hide();
        mrec.Show();
        RunFrames(2);
    }
    // The rectangle measures 375 by 312.5, which is 300 by 250 at a scale of 1.25. The left edge
    // follows the same scale: 40 * 1.25 = 50.
    EXPECT_TRUE(Near(RectOf("ad_mrec").min, {50, 522.5f}));
    EXPECT_TRUE(Near(RectOf("ad_mrec").max, {425, 835}));
    EXPECT_THAT(heard, ElementsAre("paid"));
}

TEST_F(StandInsTest, ACollapsibleBannerShrinksAndGoesWithItsPointer) {
    Launch();
    std::shared_ptr<AdmobBannerView> banner = Platform::Get<AdmobNetwork>().CreateBannerView("unit");
    // Drops the last pointer from inside the banner's own signal, so the banner has to survive the
    // end of its click handling and then leave the screen. The capture is by reference because a
    // copied pointer would keep it alive.
    banner->onClicked.Subscribe(owner, [&] { banner.reset(); });
    banner->Load({{"collapsible", "bottom"}});
    RunFrames(3);
    EXPECT_GT(RectOf("ad_banner").max.y, 100);
    Tap("ad_collapse");
    EXPECT_TRUE(Near(RectOf("ad_banner").max, {540, 75}));
    Tap("ad_banner");
    EXPECT_FALSE(IsReachable("ad_banner"));
}

TEST_F(StandInsTest, TheNativeOverlayNeedsItsZoneAndAnswersInJson) {
    Launch();
    auto& overlay = Platform::Get<NativeOverlay>();
    overlay.Create("Overlay", {owner, [&](const std::string& json) {
                                   heard.push_back(Json::Parse(json)["eventName"].As<std::string>());
                               }});
    overlay.Call("showNativeAd");
    overlay.Call("setupLayout");
    overlay.Call("setZone", true);
    overlay.Call("explode");
    // Three of the four calls are refused with a log line, and none of them adds an event to the
    // list.
    EXPECT_EQ(log.Count("cannot take this call"), 3);

    overlay.Call("setZone", 67);
    overlay.Call("loadNativeAd", std::string("unit"));
    overlay.Call("showNativeAd");
    RunFrames(3);
    EXPECT_FALSE(IsReachable("ad_native_banner"));
    // Loading and showing are not enough: the banner appears once the view of its zone is switched
    // on. Its top edge is then at 67, the height given to setZone.
    overlay.Call("setZoneView", true);
    RunFrames(2);
    EXPECT_TRUE(Near(RectOf("ad_native_banner").max, {540, 67}));
    Tap("ad_native_banner");
    EXPECT_THAT(heard, ElementsAre("AdLoaded", "PaidEvent", "AdClicked"));
}

TEST_F(StandInsTest, ConsentIsAskedOnceAndRememberedAcrossLaunches) {
    const Completion done{owner, [&](const ErrorMessage& error) { heard.push_back(error.value_or("done")); }};
    // Relaunches with consent required and goes as far as the form. The update comes before the
    // form is asked for. A service returned here belongs to its own launch, so `first` is not used
    // after the second call.
    const auto gather = [&]() -> ConsentService& {
        Launch(R"({"consent_required": true})");
        auto& consent = Platform::Get<ConsentService>();
        consent.Update({}, {});
        RunFrames();
        consent.ShowConsentFormIfRequired(done);
        RunSeconds(1);
        return consent;
    };
    ConsentService& first = gather();
    EXPECT_FALSE(first.CanRequestAds());
    EXPECT_THAT(heard, IsEmpty());
    // Declining is an answer too: it ends the form and allows requests.
    Tap("consent_decline");
    EXPECT_TRUE(first.CanRequestAds());
    EXPECT_THAT(heard, ElementsAre("done"));

    ConsentService& second = gather();
    EXPECT_FALSE(IsReachable("consent_accept"));
    second.ShowPrivacyOptionsForm(done);
    RunSeconds(1);
    Tap("consent_accept");
    // Launch emptied the list, so both entries are from the second launch: one from the form that
    // was not needed, one from the privacy options.
    EXPECT_THAT(heard, ElementsAre("done", "done"));
}

TEST_F(StandInsTest, RemoteValuesChangeAtActivationAndABadFileIsAFailedFetch) {
    Launch();
    auto& remote = Platform::Get<RemoteValues>();
    const auto fetch = [&](std::string_view text) {
        DataFiles::Write("remote_config.json", text);
        remote.Fetch(0, {});
        RunFrames();
        return remote.Info().status;
    };
    remote.SetDefaults({{"count", std::int64_t{1}}, {"share", 0.25}, {"odd", true}});
    EXPECT_EQ(fetch(R"({"count": "7", "odd": [1], "unit": "abc"})"), RemoteValues::FetchInfo::Status::Success);
    remote.Activate({});
    // Activation takes effect with the next frames, so the default is still read here.
    EXPECT_EQ(remote.GetLong("count"), 1);
    RunFrames();
    EXPECT_EQ(remote.GetDouble("share"), 0.25);
    // A fetched value hides the default even when it cannot be read as the wanted type: the list
    // [1] gives nothing, not the default true. "share" is not in the file and keeps its 0.25.
    EXPECT_EQ(remote.GetBoolean("odd"), std::nullopt);
    EXPECT_EQ(remote.GetString("unit"), "abc");
    EXPECT_EQ(remote.GetLong("unit"), std::nullopt);

    for (const std::string& bad :
         {std::string(), std::string("{\"count\": "), std::string("[]"), Padded(R"("count": 9)")}) {
        EXPECT_EQ(fetch(bad), RemoteValues::FetchInfo::Status::Failure) << bad.substr(0, 40);
    }
    // The failed fetches leave the activated values alone; the text "7" reads as the number 7.
    EXPECT_EQ(remote.GetLong("count"), 7);
}

TEST_F(StandInsTest, BothAttributionsNameTheMediaSourceAndAdjustWaitsForTheNetwork) {
    Launch(R"({"media_source": "applovin_int"})");
    auto& appsFlyer = Platform::Get<AppsFlyerService>();
    appsFlyer.onConversionData.Subscribe(
        owner, [&](const std::string& json) { heard.push_back(Json::Parse(json)["media_source"].As<std::string>()); });
    appsFlyer.Start();
    RunFrames();
    Desktop::SetNetworkReachable(false);
    // Started while offline, so nothing may arrive in the five frames below; the answer follows
    // once the network is back.
    Platform::Get<AdjustService>().Start(
        {.onAttributionChanged = {owner, [&](const AdjustAttribution& found) { heard.push_back(found.network); }}});
    RunFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("applovin_int"));
    Desktop::SetNetworkReachable(true);
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("applovin_int"));
}

TEST_F(StandInsTest, AMalformedPlatformFileIsNamedAndTheDefaultsApply) {
    long warnings = 0;
    // The third text has one member of the wrong type, and that rejects the whole file: its
    // "ad_fill": false must not apply, or the ad below would not be ready.
    for (const std::string& bad :
         {std::string("{"), std::string("3"), std::string(R"({"ad_fill": false, "media_source": 4})"),
          Padded(R"("ad_fill": false)")}) {
        Launch(bad);
        // The log is counted across the launches, so the total grows by one per file.
        EXPECT_EQ(log.Count("platform.json"), ++warnings) << bad.substr(0, 40);
        EXPECT_TRUE(Load(Mediation().Interstitial()).IsReady()) << bad.substr(0, 40);
    }
    EXPECT_TRUE(log.Contains("platform.json: it is larger than 1024 KiB"));
}

TEST_F(StandInsTest, TheEventLogIsBoundedAndNeverDisturbsPlay) {
    Launch();
    auto& analytics = Platform::Get<AnalyticsService>();
    analytics.CreateDefaultApp();
    const fs::path file = data.Path() / "events.jsonl";
    // Fills the log to its limit, so that the next event has to make room and still be written
    // whole.
    DataFiles::Write("events.jsonl", std::string(Desktop::EventLog::kMaxBytes, 'x'));
    // The line break and the byte that is not valid UTF-8 must not split the entry or make it
    // unreadable.
    analytics.LogEvent("level_start", {{"level", "2"}, {"note", "two\nlines \xff"}});
    const std::vector<Json> events = DataFiles::Events("level_start");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]["level"].As<std::string>(), "2");

    fs::remove(file);
    // A directory under the file's name makes writing fail. Two events are lost, but the log is
    // warned once.
    fs::create_directory(file);
    analytics.LogEvent("lost", {});
    analytics.LogEvent("lost", {});
    EXPECT_EQ(log.Count("Cannot write events.jsonl"), 1);
}

}
