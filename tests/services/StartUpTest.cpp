/*
 * Follows the services from launch to readiness: consent, game time, ad networks, remote values
 * and the Firebase check. Tests control what the platform answers through the JSON given to Boot
 * or Launch, then let time run and look at the state reached. Repeated launches within a test
 * share one data directory, so stored consent and fetched values carry over. The captured log also
 * spans them, which is why its counts are running totals.
 */
#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "engine/core/Assets.h"
#include "engine/storage/SaveStore.h"
#include "services/remote_config/FirebaseManager.h"
#include "services/remote_config/RemoteConfigControl.h"
#include "tests/services/ServicesTest.h"

#include <gmock/gmock.h>

namespace {

using StartUpTest = ServicesTest;
using enum EnumRemoteVarible;

constexpr char kConsentRequired[] = R"({"consent_required": true})";

bool NetworksStarted() {
    return Platform::Get<MediationNetwork>().IsInitialized();
}

TEST_F(StartUpTest, GameTimeAndTheNetworksWaitForConsentWhichIsAskedOnce) {
    Boot({.platform = kConsentRequired});
    Instantiate([](Entity& root) { Kit::AddPrivacyButton(Kit::AddScreen(root), At::Center()); }, Spawn());
    EXPECT_FALSE(Touches::IsReachable("privacy"));
    // Ten seconds stay well below the thirty after which game time starts even without an answer.
    RunSeconds(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(NetworksStarted());

    Tap("consent_accept");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(RunUntil(NetworksStarted, 1));
    // Asks for the form again by hand; the log line checked below comes from this path.
    Tap("privacy");
    Tap("consent_accept");
    EXPECT_TRUE(log.Contains("Privacy form opened successfully."));

    Boot({.platform = kConsentRequired});
    // The stored answer lets game time run after one frame, with no form to accept. The count of 2
    // below is one network start for each launch.
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(2);
    EXPECT_EQ(log.Count("Google Mobile Ads Initializing."), 2);
}

TEST_F(StartUpTest, AnUnansweredFormHoldsTheGameForThirtySecondsAndTheNetworksForGood) {
    Boot({.platform = kConsentRequired});
    RunSeconds(29.9);
    EXPECT_EQ(Time::Scale(), 0);
    // Crosses the limit: 29.9 seconds are still held, 30.9 are not.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    // Even an explicit retry must not start the networks while consent is unanswered.
    Ads().TryToReInit();
    RunSeconds(1);
    EXPECT_FALSE(NetworksStarted());
}

TEST_F(StartUpTest, FetchedValuesAreInPlaceWhenAnnouncedAndOutliveAFailedFetch) {
    std::vector<std::int64_t> announced;
    // Reads the value inside the callback, so the list shows what a listener would see at the
    // moment of the announcement.
    RemoteConfigControl::OnFetchDone.Subscribe(owner, [&] { announced.push_back(Remote::Long(level_show_rate)); });

    // Unparsable JSON makes the fetch fail. It is still announced, with the default of 3, and
    // nothing is stored.
    Launch({.remote = "{oops"});
    EXPECT_FALSE(SaveStore::Has("RemoteVariable_level_show_rate"));
    Launch({.remote = R"({"level_show_rate": 7, "banner_native_size": 0.5, "MREC_AD_UNIT_ID": "other"})"});
    Launch({.remote = "{oops"});

    // The default, then the fetched 7, then the same 7 kept through the failed fetch.
    EXPECT_THAT(announced, testing::ElementsAre(3, 7, 7));
    EXPECT_EQ(Remote::Double(banner_native_size), 0.5);
    EXPECT_EQ(Remote::Text(MREC_AD_UNIT_ID), "other");
    EXPECT_TRUE(Remote::IsOn(open_ad_on_off));
}

TEST_F(StartUpTest, AServedValueOfAnotherKindIsRefusedAndTheLastOneStays) {
    // The level and the switch differ from their defaults of 3 and true, so falling back to a
    // default would be noticed.
    const Json good = Json::Parse(
        R"({"level_show_rate": 7, "banner_native_size": 0.5, "OPEN_AD_UNIT_ID": "unit", "open_ad_on_off": false})");
    // Besides wrong types, these cover numbers that do not fit: 2.5 has a fraction,
    // 9223372036854775808 is one above the largest signed 64-bit integer, and 1e400 exceeds a
    // double.
    const std::pair<const char*, const char*> served[] = {
        {"level_show_rate", R"("abc")"},
        {"level_show_rate", "1e300"},
        {"level_show_rate", "null"},
        {"level_show_rate", "2.5"},
        {"level_show_rate", "[3]"},
        {"level_show_rate", R"("9223372036854775808")"},
        {"banner_native_size", R"("wide")"},
        {"banner_native_size", R"("1e400")"},
        {"OPEN_AD_UNIT_ID", "5"},
        {"OPEN_AD_UNIT_ID", R"({"unit": "a"})"},
        {"open_ad_on_off", "1"},
    };
    std::map<std::string, long> refused;
    for (const auto& [name, value] : served) {
        Json remote = good;
        remote.Set(name, Json::Parse(value));
        // Stores the good values first; the next launch then spoils a single one of them.
        Launch({.remote = good.Dump()});
        Launch({.remote = remote.Dump()});
        // The log is never cleared, so the sixth bad `level_show_rate` must bring its count to 6.
        EXPECT_EQ(log.Count(fmt::format("The remote value {} is not", name)), ++refused[name]) << value;
        // The first pass checks the launch that refused the value. The Boot at its end cannot
        // fetch anything, so the second pass checks what was stored.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_EQ(Remote::Long(level_show_rate), 7) << value;
            EXPECT_EQ(Remote::Double(banner_native_size), 0.5) << value;
            EXPECT_EQ(Remote::Text(OPEN_AD_UNIT_ID), "unit") << value;
            EXPECT_FALSE(Remote::IsOn(open_ad_on_off)) << value;
            Boot({.remote = "{oops"});
        }
    }
    // Switches and numbers may come as text.
    Launch({.remote = R"({"level_show_rate": "4", "banner_native_size": "0.25", "open_ad_on_off": "true"})"});
    EXPECT_EQ(Remote::Long(level_show_rate), 4);
    EXPECT_EQ(Remote::Double(banner_native_size), 0.25);
    EXPECT_TRUE(Remote::IsOn(open_ad_on_off));
    // Still one refusal for each of the 11 served cases, so the values sent as text added none.
    EXPECT_EQ(log.Count("The remote value"), std::ssize(served));
}

TEST_F(StartUpTest, FirebaseIsCheckedSixtyTimesAtMost) {
    struct : Object, AnalyticsService {
        // Never calls back, so the check stays unanswered and has to be repeated until the limit
        // stops it.
        void CheckAndFixDependencies(Callback<void(DependencyStatus)>) override { ++checks; }
        void CreateDefaultApp() override {}
        void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
        void SetUserProperty(const std::string&, const std::string&) override {}
        int checks = 0;
    } silent;
    Boot({});
    Platform::Install<AnalyticsService>(silent);
    RunSeconds(70);
    EXPECT_EQ(silent.checks, 60);
    EXPECT_FALSE(FirebaseManager::Instance->IsInitialized());
}

TEST_F(StartUpTest, AFaultyVariableTableIsRefusedByName) {
    // Must match the table's text exactly, trailing comma included: it is searched for below, and
    // replacing at a position that was not found throws. The comma in each non-empty replacement
    // keeps the table valid JSON.
    const std::string good = R"({"name": "open_ad_on_off", "kind": "BooleanValue", "default": true},)";
    const std::pair<std::string, const char*> faults[] = {
        {"", "open_ad_on_off needs one entry and has 0"},
        {good + good, "open_ad_on_off needs one entry and has 2"},
        {R"({"name": "open_ad_on_off", "kind": "LongValue", "default": 1},)", "open_ad_on_off is of the wrong kind"},
        {R"({"name": "open_sesame", "kind": "LongValue", "default": 1},)", "open_sesame is not a remote variable"},
    };
    for (const auto& [entry, message] : faults) {
        std::string table = Assets::Read("config/remote_variables.json");
        table.replace(table.find(good), good.size(), entry);
        EXPECT_THAT([&] { RemoteVariableInfoSO{Json::Parse(table)}; },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

}
