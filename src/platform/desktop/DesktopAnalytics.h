/*
 * Declares the desktop system for Firebase analytics, whose only state is a flag that
 * `CreateDefaultApp` sets and both logging methods require.
 */
#pragma once

#include "engine/core/System.h"
#include "platform/AnalyticsService.h"

class DesktopAnalytics final : public System, public AnalyticsService {
public:
    void CheckAndFixDependencies(Callback<void(DependencyStatus)> done) override;
    void CreateDefaultApp() override { _hasApp = true; }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void RequireApp() const;

    bool _hasApp = false;
};
