/*
 * Wraps one banner view that is created on the first load and reused until it is destroyed.
 * `LoadBanner` starts a load and leaves the view hidden; the result comes back through the view's
 * signals to `OnLoadSuccess` or `OnLoadFail`, whose owner decides when to show it.
 */
#include "services/ads/AdmobBannerLoader.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdmobReports.h"
#include "services/remote_config/RemoteConfigControl.h"

void AdmobBannerLoader::LoadBanner() {
    if (!Remote::IsOn(EnumRemoteVarible::banner_ad_on_off)) {
        return;
    }
    if (!_bannerView) {
        CreateBannerView();
    }
    std::map<std::string, std::string> extras;
    if (_isCollapsible) {
        // AdMob's request extra for a collapsible banner, which expands from the bottom edge.
        extras["collapsible"] = "bottom";
    }
    Log::Info("Loading banner ad.");
    // Cleared before the request, so that a success reported during `Load` would not be
    // overwritten.
    _isLoaded = false;
    _bannerView->Load(extras);
    _bannerView->Hide();
}

// Subscribes once for each view rather than for each load, or repeated refreshes would run the
// callbacks several times. The ad unit is fixed here too: a changed remote value counts from the
// next view.
void AdmobBannerLoader::CreateBannerView() {
    using enum EnumRemoteVarible;
    const std::string unit = Remote::Text(_isCollapsible ? BANNER_AD_UNIT_ID_COLLAPSIBLE : BANNER_AD_UNIT_ID_NORMAL);
    Log::Info("Creating banner view : {}", unit);
    _bannerView = Platform::Get<AdmobNetwork>().CreateBannerView(unit);
    AdmobReports::Watch(*this, *_bannerView,
                        {.subject = "Banner view", .format = _isCollapsible ? "collapsible" : "banner"});
    _bannerView->onLoaded.Subscribe(this, [this] {
        // Set first, so that a callback that asks `IsLoaded` gets true.
        _isLoaded = true;
        OnLoadSuccess();
    });
    _bannerView->onLoadFailed.Subscribe(this, [this](const std::string&) { OnLoadFail(); });
    Log::Info("Banner view created.");
}

void AdmobBannerLoader::ShowBanner() {
    if (_bannerView) {
        Log::Info("Showing banner view.");
        _bannerView->Show();
    }
}

void AdmobBannerLoader::HideBanner() {
    if (_bannerView) {
        Log::Info("Hiding banner view.");
        _bannerView->Hide();
    }
}

void AdmobBannerLoader::DestroyBanner() {
    if (_bannerView) {
        Log::Info("Destroying banner view.");
        _bannerView.reset();
    }
}
