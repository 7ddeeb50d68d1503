#pragma once

#include "platform/AdValue.h"

/// What every showing of a test ad reports. The network's name marks it as test data wherever it is logged.
namespace Desktop::TestRevenue {

inline constexpr char kNetwork[] = "Test Network";
inline constexpr std::int64_t kMicros = 10'000;
inline constexpr double kDollars = kMicros / 1e6;

inline AdValue Value() {
    return {.micros = kMicros, .currencyCode = "USD", .precision = AdPrecision::Estimated};
}

inline AdResponseInfo Source() {
    return {.adSourceId = "test", .adSourceName = kNetwork, .mediationAdapterClassName = "TestAdapter"};
}

}
