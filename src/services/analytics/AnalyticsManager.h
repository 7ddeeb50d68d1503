#pragma once

#include "foundation/core/Singleton.h"
#include "platform/AdValue.h"

#include <optional>
#include <string>

struct AdImpression;

namespace AnalyticsEvent {
inline constexpr char LEVEL_START[] = "level_start";
inline constexpr char LEVEL_COMPLETE[] = "level_complete";
inline constexpr char LEVEL_FAIL[] = "level_fail";
inline constexpr char EARN_VIRTUAL_CURRENCY[] = "earn_virtual_currency";
inline constexpr char SPEND_VIRTUAL_CURRENCY[] = "spend_virtual_currency";
}

/// The analytics front. No call throws: a failure is logged as an error, and nothing is sent for that call.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

    /// Also restarts the count of seconds spent in ads, which `LogLevelEndEvent` reports.
    void LogLevelStartNoParamEvent();
    void LogLevelEndEvent(bool success, const std::string& failReason);
    void LogLevelCompleteEvent(const std::string& level);
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    void LogLevelFailNoParamEvent();
    void LogEventCheckPoint(const std::string& checkPoint);

    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                     const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                      const std::string& itemName);

    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error = {});
    /// A paid impression of the mediation network, to Firebase and to AppsFlyer.
    void LogAdImpression(const AdImpression& impression);
    /// A missing `responseInfo` is a failure.
    void LogAdImpressionAdmob(const std::string& adFormat, const AdValue& adValue,
                              const std::optional<AdResponseInfo>& responseInfo);
    void LogAdRevenue(const std::string& adFormat, double value, const std::string& network);

    void SetUserproperties(const std::string& name, const std::string& value);

private:
    void OnEnable() override;
    void FirebaseManager_OnInitDone();
};
