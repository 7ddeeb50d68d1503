/*
 * Writes analytics events and user properties to the event log under "firebase". The dependency
 * check answers `Available` later and does not create the default app: `CreateDefaultApp` has to
 * be called before either logging method, or that method throws and records nothing.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

void DesktopAnalytics::CheckAndFixDependencies(Callback<void(DependencyStatus)> done) {
    AnswerLater(*this, [done] { done(DependencyStatus::Available); });
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    RequireApp();
    Json::Members params;
    for (const AnalyticsParameter& parameter : parameters) {
        // The visitor builds the `Json` from the type that the variant holds: a text, a double or
        // a 64-bit integer.
        params.emplace_back(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    EventLog::Record("firebase", name, std::move(params));
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    RequireApp();
    EventLog::Record("firebase", "user_property", {{name, value}});
}

void DesktopAnalytics::RequireApp() const {
    if (!_hasApp) {
        throw std::runtime_error("The default app has not been created");
    }
}
