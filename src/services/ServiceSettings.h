#pragma once

#include "platform/AdjustService.h"

#include <string>
#include <vector>

class Json;

/// The account values of this build, from config/services.json.
struct ServiceSettings {
    /// Read at the first use in a launch. Throws `AssetError` or `JsonError`.
    static const ServiceSettings& Get();
    static ServiceSettings FromJson(const Json& json);

    std::string packageId;
    /// The store's page for the app is one of these followed by `packageId`.
    std::string storeMarketPrefix, storeWebPrefix;

    std::string interstitialAdUnit, rewardedAdUnit, bannerAdUnit;
    std::string nativeOverlayClass;
    std::vector<std::string> testDeviceIds;

    std::string appsFlyerDevKey;
    /// A paid ad network beyond the well-known ones.
    std::string extraPaidMediaSource;
    std::string adjustAppToken;
    AdjustEnvironment adjustEnvironment = AdjustEnvironment::Sandbox;
};
