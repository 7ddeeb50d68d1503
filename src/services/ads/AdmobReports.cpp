/*
 * Connects the signals of AdMob ads to the log and to analytics. Both `Watch` overloads go through
 * `WatchCommonEvents` for the shared signals, which includes `WatchRevenue`, and then add the
 * failures and loads particular to their type. Call it once for each ad object, since a second
 * call would report its events twice.
 */
#include "services/ads/AdmobReports.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace AdmobReports {

namespace {

template <class Ad>
void WatchCommonEvents(const Object& owner, Ad& ad, Kind kind) {
    // The handler copies `kind` and the pointer, because both locals are gone when it runs. `what`
    // must therefore be a literal, which lasts for the whole run.
    const auto logOn = [&](Signal<>& signal, const char* what) {
        signal.Subscribe(owner, [kind, what] { Log::Info("{} {}.", kind.subject, what); });
    };
    WatchRevenue(owner, ad, kind);
    logOn(ad.onImpression, "recorded an impression");
    logOn(ad.onClicked, "was clicked");
    logOn(ad.onOpened, "full screen content opened");
    logOn(ad.onClosed, "full screen content closed");
}

}

void WatchRevenue(const Object& owner, AdmobAd& ad, Kind kind) {
    // The ad is held by reference, which works because its own signal calls the handler. Amounts
    // are in millionths: 1500000 micros in USD are 1.5 dollars.
    ad.onPaid.Subscribe(owner, [&ad, kind](const AdValue& value) {
        AnalyticsManager::Instance->LogAdImpressionAdmob(kind.format, value, ad.ResponseInfo());
        Log::Info("{} paid {} {}.", kind.subject, value.micros, value.currencyCode);
    });
}

void Watch(const Object& owner, AdmobFullScreenAd& ad, Kind kind) {
    WatchCommonEvents(owner, ad, kind);
    ad.onOpenFailed.Subscribe(owner, [kind](const std::string& error) {
        Log::Error("{} failed to open full screen content with error : {}", kind.subject, error);
    });
}

void Watch(const Object& owner, AdmobBannerView& banner, Kind kind) {
    WatchCommonEvents(owner, banner, kind);
    // The response is read inside the handler, as a banner view loads repeatedly and each load may
    // bring another source.
    banner.onLoaded.Subscribe(owner, [&banner, kind] {
        Log::Info("{} loaded an ad with response : {}", kind.subject, DescribeResponse(banner));
    });
    banner.onLoadFailed.Subscribe(owner, [kind](const std::string& error) {
        Log::Error("{} failed to load an ad with error : {}", kind.subject, error);
    });
}

std::string DescribeResponse(const AdmobAd& ad) {
    const AdResponseInfo info = ad.ResponseInfo();
    return fmt::format("{} ({})", info.adSourceName, info.mediationAdapterClassName);
}

}
