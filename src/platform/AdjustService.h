#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

enum class AdjustEnvironment { Sandbox, Production };

struct AdjustAttribution {
    std::string trackerName; ///< "Organic" for an install that came from no ad
    std::string network;
};

/// Adjust: a second opinion on where the install came from.
class AdjustService {
public:
    enum class LogLevel { Verbose, Info, Error };

    struct Config {
        std::string appToken;
        AdjustEnvironment environment = AdjustEnvironment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
        Callback<void(const AdjustAttribution&)> onAttributionChanged;
        Callback<void(const std::optional<std::string>& url)> onDeferredDeeplink;
    };

    virtual ~AdjustService() = default;

    /// Ends in `onAttributionChanged` once the attribution is known. Only the first call of a launch counts.
    virtual void Start(Config config) = 0;
};
