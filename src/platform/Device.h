#pragma once

#include <chrono>
#include <string>

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// The device and its operating system.
class Device {
public:
    virtual ~Device() = default;

    /// Cheap enough to ask every frame.
    virtual Reachability NetworkReachability() const = 0;
    /// Local time is `Time::Now` plus this.
    virtual std::chrono::seconds UtcOffset() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    /// Starts a screen of the system by its intent action, such as "android.settings.WIFI_SETTINGS".
    virtual void StartActivity(const std::string& action) = 0;
};
