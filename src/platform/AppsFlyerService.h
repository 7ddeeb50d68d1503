#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// AppsFlyer: install attribution, and a second record of ad events. Events may be sent before `Start`.
class AppsFlyerService {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double revenue = 0;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    virtual ~AppsFlyerService() = default;

    /// Good before `Initialize`.
    virtual std::string DeviceId() const = 0;
    virtual void Initialize(const std::string& devKey, const std::string& packageId) = 0;
    /// Ends in `onConversionData` or `onConversionDataFailed`, at every launch.
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name) = 0;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;
    /// The service's own debug log.
    virtual void WriteLog(std::string_view method, std::string_view text) = 0;

    /// A JSON object: "af_status" ("Organic" or "Non-organic") and, for an install from an ad, "media_source".
    Signal<const std::string&> onConversionData;
    Signal<const std::string&> onConversionDataFailed;
    Signal<const std::string&> onAppOpenAttribution, onAppOpenAttributionFailed;
};
