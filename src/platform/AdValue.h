#pragma once

#include <cstdint>
#include <string>

enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

/// What one showing of an AdMob ad earned.
struct AdValue {
    std::int64_t micros = 0; ///< millionths of the currency's unit
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

/// Who served an AdMob ad.
struct AdResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
    std::string mediationAdapterClassName;
};
