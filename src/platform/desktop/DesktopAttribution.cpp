/*
 * Tells the game where the install came from, on behalf of AppsFlyer and Adjust, and records what
 * is sent to them in the event log. Both take the answer from the host's media source, and look at
 * the connection only when the answer is due. Without one, AppsFlyer reports a failure, while
 * Adjust tries again.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "engine/core/Log.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

void DesktopAppsFlyer::Start() {
    AnswerLater(*this, [this] {
        const std::string& source = Host::Get().GetSettings().mediaSource;
        if (!Host::Get().IsOnline()) {
            onConversionDataFailed("No connection");
        } else if (source.empty()) {
            // An empty media source stands for an organic install, whose object has no
            // "media_source" field.
            onConversionData(Json::Object({{"af_status", "Organic"}}).Dump());
        } else {
            onConversionData(Json::Object({{"af_status", "Non-organic"}, {"media_source", source}}).Dump());
        }
    });
}

void DesktopAppsFlyer::SendEvent(const std::string& name) {
    EventLog::Record("appsflyer", name);
}

void DesktopAppsFlyer::LogAdRevenue(const AdRevenue& record) {
    Json::Members params{{"monetization_network", record.monetizationNetwork},
                         {"mediation_network", record.mediationNetwork},
                         {"currency", record.currency},
                         {"revenue", record.revenue}};
    // The caller's parameters follow the four fixed ones; a name that occurs in both is not merged
    // here.
    params.insert(params.end(), record.parameters.begin(), record.parameters.end());
    EventLog::Record("appsflyer", "ad_revenue", std::move(params));
}

void DesktopAppsFlyer::WriteLog(std::string_view method, std::string_view text) {
    Log::Info("AppsFlyer {}: {}", method, text);
}

void DesktopAdjust::Start(Config config) {
    // A second start is ignored, which keeps the first config and avoids a second attribution.
    if (_config) {
        return;
    }
    const bool isSandbox = config.environment == AdjustEnvironment::Sandbox;
    EventLog::Record("adjust", "start", {{"environment", isSandbox ? "sandbox" : "production"}});
    // Stored before `Attribute`, whose answer calls the listener in `_config`.
    _config = std::move(config);
    Attribute();
}

void DesktopAdjust::Attribute() {
    AnswerLater(*this, [this] {
        if (!Host::Get().IsOnline()) {
            // Queues another attempt through `AnswerLater` instead of waiting here. The chain
            // stops at the first attempt made online, so the listener is called once.
            Attribute();
            return;
        }
        const std::string& source = Host::Get().GetSettings().mediaSource;
        const std::string tracker = source.empty() ? "Organic" : source;
        _config->onAttributionChanged({.trackerName = tracker, .network = tracker});
    });
}
