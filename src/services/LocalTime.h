#pragma once

#include "platform/Device.h"
#include "platform/Platform.h"

#include "engine/core/Time.h"

/// The player's own calendar and clock.
namespace LocalTime {

/// The moment at which the player's day that holds `date` began.
inline Time::Date Midnight(Time::Date date) {
    const std::chrono::seconds offset = Platform::Get<Device>().UtcOffset();
    return std::chrono::floor<std::chrono::days>(date + offset) - offset;
}

/// From 0 to 23.
inline int Hour(Time::Date date) {
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(date - Midnight(date)).count());
}

}
