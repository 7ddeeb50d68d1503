#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

/// The rules of the native overlay: only paid players get it, it reloads while its entity is active, and a click
/// switches it off for a while.
class NativeBannerAdView final : public Component {
public:
    struct Settings {
        std::string adUnitID;
        double size = 0;       ///< a share of the screen's height
        float refreshTime = 0; ///< game time
        float timeCapping = 0; ///< real time
        bool onOff = false;
    };
    void SetSettings(Settings settings) { _settings = std::move(settings); }

    /// Shown, to a player who gets it.
    bool IsOnScreen() const { return _isNativeBannerActive && IsActiveAndEnabled(); }

    /// Switches the zone on, for the rest of the launch, if the settings and the player allow it.
    void CheckEnableNativeBanner();
    /// AppsFlyer's conversion data. The first that has "af_status" decides for good; until then the player counts as
    /// organic.
    void SetConversionData(const std::string& conversionData);
    void RequestNativeAd();
    void NativeAd_OnAdClick();

private:
    void OnEnable() override;
    Routine IE_Reload();
    void SetZone(bool on) const;

    Settings _settings;
    double _timeRequestNative = -999; ///< game time
    bool _isNativeBannerActive = false;
    Tween _clickCapping;
};
