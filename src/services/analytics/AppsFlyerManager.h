#pragma once

#include "foundation/core/Singleton.h"

#include <string>

/// Starts AppsFlyer, and decides once and for good from its first conversion data whether the player is organic.
/// That picks the interstitial switch and capping, and keeps the MREC zone from organic players.
class AppsFlyerManager final : public Singleton<AppsFlyerManager> {
public:
    /// Raised when this launch's conversion data has been handled.
    static inline Signal<> OnInitDone;

    /// Both are stored. Until it has been decided the player counts as paid.
    static bool IsUserOrganic();
    static bool IsCheckedUserOrganic();

    void Init();

    /// Only the first well-formed data of a launch counts.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    bool _isInit = false;
};
