#pragma once

#include "engine/core/System.h"
#include "platform/AdjustService.h"
#include "platform/AppsFlyerService.h"

// Both trace the install to the settings' media source, and need the network for that.

class DesktopAppsFlyer final : public System, public AppsFlyerService {
public:
    std::string DeviceId() const override { return "test-device"; }
    void Initialize(const std::string& /*devKey*/, const std::string& /*packageId*/) override {}
    void Start() override;

    void SendEvent(const std::string& name) override;
    void LogAdRevenue(const AdRevenue& record) override;
    void WriteLog(std::string_view method, std::string_view text) override;
};

/// Started without a connection, it answers once there is one.
class DesktopAdjust final : public System, public AdjustService {
public:
    void Start(Config config) override;

private:
    void Attribute();

    std::optional<Config> _config;
};
