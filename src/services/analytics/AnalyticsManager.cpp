/*
 * Turns what happens in levels, the economy and ads into analytics events. Sending runs inside
 * `Safely`, so a standard exception from a service ends in the log and not in the game. When
 * Firebase is ready, the stored play dates are updated and three user properties are derived from
 * them. Level start and level end share the ad duration held by `AdsManager`: the first zeroes it,
 * the second reports it. Ad revenue goes out twice, for AppLovin also to AppsFlyer and for AdMob
 * as a second event.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "foundation/flow/GameManager.h"
#include "platform/AppsFlyerService.h"
#include "platform/Platform.h"
#include "services/LocalTime.h"
#include "services/ads/AdsManager.h"
#include "services/remote_config/FirebaseManager.h"

#include <algorithm>
#include <cmath>

namespace {

using Parameters = std::vector<AnalyticsParameter>;

constexpr char kLastPlayKey[] = "lastTimePlay";
constexpr char kFirstPlayKey[] = "firstTimePlay";
constexpr char kDaysPlayedKey[] = "days_played";
constexpr char kHighLevelKey[] = "high_level";
constexpr double kMicrosPerUnit = 1e6;

/// Measuring the game must never disturb it.
template <class Report>
void Safely(Report&& report) {
    // An exception ends the report where it was thrown: what was sent before it stands, and the
    // rest is skipped.
    try {
        report();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Lets exceptions through, so it belongs inside a `Safely`.
void Send(const std::string& name, const Parameters& parameters) {
    Platform::Get<AnalyticsService>().LogEvent(name, parameters);
}

// The parameters are built by the caller, before this `Safely` begins. Values that may throw while
// being read, such as `Level()`, therefore need a `Safely` around the whole call, with `Send`
// inside.
void SendSafely(const std::string& name, const Parameters& parameters = {}) {
    Safely([&] { Send(name, parameters); });
}

AnalyticsParameter Level() {
    return {"level", GameManager::Instance->GetGameLevel()};
}

AnalyticsParameter PlayMode() {
    return {"play_mode", GameManager::Instance->GetGameMode()};
}

// A value outside the enum matches no case and ends at the same "Unknown" as the named one, which
// matters because the native overlay's precision is cast from a plain number.
std::string NameOf(AdPrecision precision) {
    switch (precision) {
    case AdPrecision::Estimated: return "Estimated";
    case AdPrecision::PublisherProvided: return "PublisherProvided";
    case AdPrecision::Precise: return "Precise";
    case AdPrecision::Unknown: break;
    }
    return "Unknown";
}

/// Dates are stored as seconds since 1970.
void StoreNow(std::string_view key) {
    SaveStore::Set(key, Time::Now().time_since_epoch().count());
}

Time::Date StoredDateOrNow(std::string_view key) {
    // From 1970 to about the year 30000, so that counting its days cannot overflow.
    constexpr double kLatest = 1e12;
    // NaN fails both comparisons, so it is refused just like a negative date.
    const auto possible = [](double seconds) { return seconds >= 0 && seconds <= kLatest; };
    return Time::Date(Time::Date::duration(SaveStore::Get(key, Time::Now().time_since_epoch().count(), possible)));
}

}

void AnalyticsManager::OnEnable() {
    Listen(FirebaseManager::OnInitDone, &AnalyticsManager::FirebaseManager_OnInitDone);
}

void AnalyticsManager::FirebaseManager_OnInitDone() {
    // Or a crash could store today's play without counting its day.
    const SaveStore::Batch dates;
    const Time::Date now = Time::Now();
    // Must be read before the next line overwrites it, or the change of day would never be seen.
    // With nothing stored it is the present, so a first launch adds no day.
    const Time::Date last = StoredDateOrNow(kLastPlayKey);
    StoreNow(kLastPlayKey);
    if (!SaveStore::Has(kFirstPlayKey)) {
        StoreNow(kFirstPlayKey);
    }

    // The first day is already counted by the default of 1, and the key is not written until a
    // second day is played.
    int daysPlayed = SaveStore::Get(kDaysPlayedKey, 1, [](int days) { return days >= 1; });
    // Compares calendar days in local time, not hours passed: playing at 23:50 and again at 00:10
    // adds a day, while 00:10 and 23:50 of one date do not. A break of five days still adds one,
    // since this counts days played.
    if (LocalTime::Midnight(last) != LocalTime::Midnight(now)) {
        daysPlayed = SaveStore::AddToCount(daysPlayed, 1);
        SaveStore::Set(kDaysPlayedKey, daysPlayed);
    }
    // Whole periods of 24 hours since the first play, unlike the calendar days above: 47 hours
    // give 1.
    const auto retent = std::chrono::floor<std::chrono::days>(now - StoredDateOrNow(kFirstPlayKey));

    // Reports the level after the stored one: nothing stored gives "1", a stored 4 gives "5".
    SetUserproperties("level",
                      std::to_string(SaveStore::AddToCount(SaveStore::Get(kHighLevelKey, 0, SaveStore::IsCount), 1)));
    // On a first launch the first play is stored a moment after `now` was taken, so the difference
    // can be just below zero, which floors to -1 day. The maximum turns that into 0, and does the
    // same when the clock has been set back.
    SetUserproperties("retent_type", std::to_string(std::max(retent, std::chrono::days(0)).count()));
    SetUserproperties("days_played", std::to_string(daysPlayed));
}

void AnalyticsManager::SetUserproperties(const std::string& name, const std::string& value) {
    Log::Info("SetUserproperties:{}-{}", name, value);
    Safely([&] { Platform::Get<AnalyticsService>().SetUserProperty(name, value); });
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    SendSafely(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
    SendSafely(eventName, {{paramName, paramValue}});
}

void AnalyticsManager::LogLevelStartNoParamEvent() {
    Safely([] {
        // Zeroed before sending, so that a failure to send cannot carry the last level's ad time
        // into this one.
        AdsManager::Instance->SetAdsDuration(0);
        Send(AnalyticsEvent::LEVEL_START, {Level(), PlayMode()});
    });
}

void AnalyticsManager::LogLevelEndEvent(bool success, const std::string& failReason) {
    Safely([&] {
        // llrint takes halves to the even neighbour.
        const std::int64_t adDuration = std::llrint(AdsManager::Instance->AdsDuration());
        // An ad duration of 2.5 goes out as 2, and 3.5 as 4. Success is sent as text, and the
        // reason is sent whether or not the level was won.
        Send("level_end", {Level(),
                           PlayMode(),
                           {"success", success ? "True" : "False"},
                           {"reason", failReason},
                           {"ad_duration", adDuration}});
    });
}

// The level here is the caller's text, whereas level start and level end ask `GameManager`.
void AnalyticsManager::LogLevelCompleteEvent(const std::string& level) {
    SendSafely(AnalyticsEvent::LEVEL_COMPLETE, {{"level", level}});
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
    SendSafely(AnalyticsEvent::LEVEL_COMPLETE);
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    SendSafely(AnalyticsEvent::LEVEL_FAIL, {{"level", level}, {"failcount", failCount}});
}

void AnalyticsManager::LogLevelFailNoParamEvent() {
    SendSafely(AnalyticsEvent::LEVEL_FAIL);
}

// The checkpoint becomes part of the event's name, with no separator: "3" is sent as
// "check_point3".
void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) {
    SendSafely("check_point" + checkPoint);
}

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                   const std::string& source) {
    SendSafely(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
               {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                    const std::string& itemName) {
    SendSafely(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
               {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"item_name", itemName}});
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    SendSafely(eventName, {{"placement", placement}, {"error", error}});
}

// One parameter list feeds both services: analytics gets the typed values, AppsFlyer the same
// values as text.
void AnalyticsManager::LogAdImpression(const AdImpression& impression) {
    const Parameters parameters{{"ad_platform", "AppLovin"},
                                {"ad_source", impression.networkName},
                                {"ad_unit_name", impression.adUnitIdentifier},
                                {"ad_format", impression.adFormat},
                                {"placement", impression.placement},
                                {"value", impression.revenue},
                                {"currency", "USD"}};
    SendSafely("ad_impression", parameters);

    AppsFlyerService::AdRevenue record{.monetizationNetwork = impression.networkName,
                                       .mediationNetwork = "AppLovin MAX",
                                       .currency = "USD",
                                       .revenue = impression.revenue};
    for (const auto& [name, value] : parameters) {
        // Each value is a variant, and the visitor formats whichever type it holds, so a revenue
        // of 0.5 is passed on as "0.5".
        record.parameters.emplace_back(name, std::visit([](const auto& one) { return fmt::format("{}", one); }, value));
    }
    // A `Safely` of its own, so a failed analytics event above does not cost AppsFlyer the record.
    Safely([&] { Platform::Get<AppsFlyerService>().LogAdRevenue(record); });
}

void AnalyticsManager::LogAdImpressionAdmob(const std::string& adFormat, const AdValue& adValue,
                                            const std::optional<AdResponseInfo>& responseInfo) {
    // No response drops both events below. One that is present but has empty fields is accepted,
    // as the native overlay relies on.
    if (!responseInfo) {
        Log::Error("A paid {} ad has no response information", adFormat);
        return;
    }
    Safely([&] {
        // The cast comes first so that fractions survive: 12500 micros become 0.0125.
        const double value = static_cast<double>(adValue.micros) / kMicrosPerUnit;
        Send("ad_impression_admob", {{"ad_platform", "Admob"},
                                     {"ad_source_id", responseInfo->adSourceId},
                                     {"ad_source_name", responseInfo->adSourceName},
                                     {"value", value},
                                     {"precision", NameOf(adValue.precision)},
                                     {"currency", adValue.currencyCode},
                                     {"ad_format", adFormat},
                                     Level(),
                                     PlayMode()});
        // Reached only if the event above was sent without an exception, so the two are not
        // reported independently.
        LogAdRevenue(adFormat, value, responseInfo->mediationAdapterClassName);
    });
}

void AnalyticsManager::LogAdRevenue(const std::string& adFormat, double value, const std::string& network) {
    // Covers reading the level, mode and location as well as the sending, so callers need no
    // `Safely` of their own; inside the one in `LogAdImpressionAdmob`, this inner one catches
    // first.
    Safely([&] {
        Send("ad_revenue_sdk", {{"value", value},
                                {"ad_format", adFormat},
                                Level(),
                                PlayMode(),
                                {"location", std::string(ToString(AdsManager::Instance->Location()))},
                                {"ad_network", network}});
    });
}
