#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One event of the native overlay.
struct AdEventData {
    /// Absent fields stay empty. Throws `JsonError`.
    static AdEventData Parse(std::string_view text);

    std::string eventName;
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    int precisionType = 0;
    std::string errorCode;
    std::string message;
};
