#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

/// Firebase: its start-up, which `RemoteValues` needs too, and its analytics.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther };

    virtual ~AnalyticsService() = default;

    /// Several checks may be in flight; each is answered.
    virtual void CheckAndFixDependencies(Callback<void(DependencyStatus)> done) = 0;
    virtual void CreateDefaultApp() = 0;

    /// Both may throw, for one before the default app exists.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
