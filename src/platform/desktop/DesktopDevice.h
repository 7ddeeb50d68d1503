#pragma once

#include "engine/core/System.h"
#include "platform/Device.h"

/// Records the addresses and screens asked for, and opens none. The time zone is the computer's.
class DesktopDevice final : public System, public Device {
public:
    Reachability NetworkReachability() const override;
    std::chrono::seconds UtcOffset() const override;

    void OpenUrl(const std::string& url) override;
    void StartActivity(const std::string& action) override;
};
