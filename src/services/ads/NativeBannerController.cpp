/*
 * Links the platform's native overlay with the rest of the game. The overlay is created on awake,
 * before remote values are handed to the view at the start and again after each fetch. Showing and
 * hiding switch the view's entity, the zone and the overlay together, while events coming back are
 * split between the view, for clicks, and analytics, for payments.
 */
#include "services/ads/NativeBannerController.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/NativeOverlay.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdEventData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote_config/RemoteConfigControl.h"

void NativeBannerController::OnAwake() {
    auto& overlay = Platform::Get<NativeOverlay>();
    overlay.Create(ServiceSettings::Get().nativeOverlayClass, {this, &NativeBannerController::OnAdEvent});
    overlay.Call("setupLayout");
}

void NativeBannerController::OnEnable() {
    Listen(RemoteConfigControl::OnFetchDone, &NativeBannerController::ApplyRemoteValues);
}

void NativeBannerController::OnStart() {
    // Uses the values at hand without waiting for a fetch; one that finishes later applies them
    // again.
    ApplyRemoteValues();
}

void NativeBannerController::ApplyRemoteValues() {
    using enum EnumRemoteVarible;
    NativeAdsBannerView().SetSettings({
        .adUnitID = Remote::Text(BANNER_NATIVE_AD_UNIT_ID),
        .size = Remote::Double(banner_native_size),
        .refreshTime = Remote::RefreshSeconds(banner_native_refresh_time),
        .timeCapping = Remote::Seconds(banner_native_time_capping),
        .onOff = Remote::IsOn(banner_native_on_off),
    });
    // Must follow `SetSettings`, because the check reads the new `onOff` and size.
    NativeAdsBannerView().CheckEnableNativeBanner();
}

void NativeBannerController::SetShown(bool shown) {
    Entity& view = NativeAdsBannerView().GetEntity();
    // The view's active state doubles as the record of what is shown, so a repeated request sends
    // nothing to the platform.
    if (view.IsActive() == shown) {
        return;
    }
    view.SetActive(shown);
    _setup.nativeBannerZone->SetActive(shown);
    Platform::Get<NativeOverlay>().Call(shown ? "showNativeAd" : "hideNativeAd");
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    Log::Info("OnAdEvent:{}", json);
    AdEventData event;
    try {
        event = AdEventData::Parse(json);
    } catch (const JsonError& error) {
        Log::Error("Failed to parse ad event JSON: {}", error.what());
        return;
    }

    // "AdLoaded" needs no answer: an ad that loads while the overlay is hidden stays hidden.
    if (event.eventName == "AdClicked") {
        NativeAdsBannerView().NativeAd_OnAdClick();
    } else if (event.eventName == "PaidEvent") {
        // The amount stays in micros here and is converted by `LogAdImpressionAdmob`. A precision
        // number outside the enum is reported there as "Unknown".
        const AdValue value{event.valueMicros, event.currencyCode, static_cast<AdPrecision>(event.precisionType)};
        // Passes an empty response, not a missing one: without a response `LogAdImpressionAdmob`
        // would drop the payment.
        AnalyticsManager::Instance->LogAdImpressionAdmob("NATIVE", value, AdResponseInfo{});
    }
}
