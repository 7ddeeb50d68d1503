/*
 * Decides whether the player gets the native overlay, and drives it by named calls to the
 * platform. The zone opens when the settings allow it and the stored flag says the player is not
 * organic; conversion data writes that flag once and then repeats the check. Separately, a routine
 * requests ads for as long as the component is enabled.
 */
#include "services/ads/NativeBannerAdView.h"

#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "platform/NativeOverlay.h"
#include "platform/Platform.h"
#include "services/analytics/ConversionData.h"

#include <algorithm>

namespace {

constexpr char kOrganicKey[] = "NativeAdsBannerView_IsUserOrganic";
constexpr char kCheckedKey[] = "NativeAdsBannerView_IsCheckedUserOrganic";

}

void NativeBannerAdView::CheckEnableNativeBanner() {
    // Once on, the flag is not taken back here, so later settings can change the size and the
    // times but cannot switch the banner off.
    if (_isNativeBannerActive) {
        return;
    }
    _isNativeBannerActive = _settings.onOff && Preferences::GetInt(kOrganicKey, 1) == 0;
    SetZone(_isNativeBannerActive);
}

void NativeBannerAdView::SetConversionData(const std::string& conversionData) {
    const std::optional<ConversionData> data = ConversionData::Parse(conversionData);
    if (!data || !data->hasStatus) {
        return;
    }
    if (Preferences::GetInt(kCheckedKey) == 0) {
        // The two keys belong together: a check marked as done without its result would leave the
        // player organic, since later data no longer gets in here.
        const SaveStore::Batch decided;
        Preferences::SetInt(kOrganicKey, data->isPaid ? 0 : 1);
        Preferences::SetInt(kCheckedKey, 1);
    }
    CheckEnableNativeBanner();
}

void NativeBannerAdView::OnEnable() {
    StartRoutine(IE_Reload());
}

Routine NativeBannerAdView::IE_Reload() {
    // Carries the interval across disabling: after a request at 100 with a refresh time of 30,
    // enabling at 110 waits 20. The initial -999 makes the first wait negative for ordinary
    // refresh times, so the first request is not held back.
    const auto untilDue = static_cast<float>(_timeRequestNative + _settings.refreshTime - Time::Game());
    co_await Seconds(untilDue);
    for (;;) {
        RequestNativeAd();
        co_await Seconds(_settings.refreshTime);
    }
}

void NativeBannerAdView::RequestNativeAd() {
    _timeRequestNative = Time::Game();
    Platform::Get<NativeOverlay>().Call("loadNativeAd", _settings.adUnitID);
}

void NativeBannerAdView::NativeAd_OnAdClick() {
    SetZone(false);
    // Brings the zone back only if it had been allowed. A further click replaces the running
    // timer, so the pause counts from the last click.
    if (_isNativeBannerActive) {
        // A tween, because it must go on while the banner is hidden and this entity inactive.
        _clickCapping.Kill();
        _clickCapping = Tween::After(this, _settings.timeCapping, [this] { SetZone(true); }).OnRealTime();
    }
}

void NativeBannerAdView::SetZone(bool on) const {
    auto& overlay = Platform::Get<NativeOverlay>();
    // The share is clamped before it is turned into pixels: 0.25 of a screen 2000 high gives 500,
    // and 1.5 gives the full 2000.
    overlay.Call("setZone", static_cast<int>(std::clamp(_settings.size, 0.0, 1.0) * Screen::Size().y));
    overlay.Call("setZoneView", on);
}
