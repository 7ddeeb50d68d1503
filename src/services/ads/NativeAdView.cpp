/*
 * Fetches one ad and moves it into the panel in two steps. The load callback just keeps the ad,
 * raises a flag and subscribes to its events; the next frame sees the flag, swaps the placeholder
 * for the content, fills the widgets and registers their entities with the ad. Derived classes use
 * the protected switches for touches and revenue reports.
 */
#include "services/ads/NativeAdView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/AdmobNetwork.h"
#include "platform/Platform.h"
#include "services/ads/AdmobReports.h"
#include "services/remote_config/RemoteConfigControl.h"

void NativeAdView::OnStart() {
    if (!Remote::IsOn(EnumRemoteVarible::native_ad_on_off)) {
        GetEntity().SetActive(false);
        return;
    }
    _setup.content->SetActive(false);
    _setup.loading->SetActive(true);
    Platform::Get<AdmobNetwork>().LoadNativeAd(
        Remote::Text(EnumRemoteVarible::NATIVE_AD_UNIT_ID),
        {this, [this](std::shared_ptr<AdmobNativeAd> ad, const ErrorMessage&) { OnAdLoaded(std::move(ad)); }});
}

void NativeAdView::OnAdLoaded(std::shared_ptr<AdmobNativeAd> ad) {
    // After a failed load the ad is null: the flag stays down and the placeholder stays up.
    if (!ad) {
        return;
    }
    _nativeAd = std::move(ad);
    _nativeAdLoaded = true;
    SetReportsRevenue(true);
    _nativeAd->onImpression.Subscribe(this, &NativeAdView::OnImpression);
}

void NativeAdView::OnFrame() {
    // Reads and clears the flag in one step, so a loaded ad is laid out once and later frames end
    // here.
    if (!std::exchange(_nativeAdLoaded, false)) {
        return;
    }
    _setup.content->SetActive(true);
    _setup.loading->SetActive(false);

    const AdmobNativeAd::Parts parts = _nativeAd->GetParts();
    _setup.icon->SetSprite(parts.icon);
    _setup.adChoices->SetSprite(parts.adChoicesLogo);
    _setup.adCallToAction->SetText(parts.callToAction);
    _setup.adHeadline->SetText(parts.headline);
    _setup.adAdvertiser->SetText(parts.advertiser);

    int view = 0;
    // The position in the array becomes the `View` value, so the headline, third in `Elements()`,
    // is registered as 2. Reordering the array would register widgets as the wrong parts.
    for (Entity* element : Elements()) {
        _nativeAd->RegisterView(static_cast<AdmobNativeAd::View>(view++), *element);
    }
}

void NativeAdView::SetReportsRevenue(bool reports) {
    // A call that comes before the ad has nothing to subscribe to; `OnAdLoaded` switches the
    // reports on later.
    if (!_nativeAd) {
        return;
    }
    // Dropping the old subscription first lets this be called with true repeatedly without
    // reporting one payment twice.
    _nativeAd->onPaid.Unsubscribe(this);
    if (reports) {
        AdmobReports::WatchRevenue(*this, *_nativeAd, {.subject = "Native ad", .format = "native"});
    }
}

void NativeAdView::SetTouchable(bool touchable) {
    for (const Entity* element : Elements()) {
        element->Get<Button>().SetEnabled(touchable);
    }
}

std::array<Entity*, 5> NativeAdView::Elements() const {
    return {&_setup.icon->GetEntity(), &_setup.adChoices->GetEntity(), &_setup.adHeadline->GetEntity(),
            &_setup.adCallToAction->GetEntity(), &_setup.adAdvertiser->GetEntity()};
}
