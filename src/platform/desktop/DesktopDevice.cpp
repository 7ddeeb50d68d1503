/*
 * Answers questions about the device from the host's connection and the system's time zone.
 * Requests to open a link or a system screen are only written to the event log.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Time.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

#include <ctime>

using namespace Desktop;

Reachability DesktopDevice::NetworkReachability() const {
    return Host::Get().IsOnline() ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

std::chrono::seconds DesktopDevice::UtcOffset() const {
    const auto now = static_cast<std::time_t>(Time::Now().time_since_epoch().count());
    std::tm local{};
    localtime_r(&now, &local);
    // The offset holds for the current moment, daylight saving time included: two hours ahead of
    // UTC gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    EventLog::Record("device", "open_url", {{"url", url}});
}

void DesktopDevice::StartActivity(const std::string& action) {
    EventLog::Record("device", "start_activity", {{"action", action}});
}
