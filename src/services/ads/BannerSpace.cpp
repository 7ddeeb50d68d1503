/*
 * Works out the height of the bottom banners in canvas units, from the remote banner size, the
 * MREC's place and the zone of `MrecBannerController`. `Reserved` plans for the tallest part of a
 * layout, `Covered` looks at what is up.
 */
#include "services/ads/BannerSpace.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/NativeBannerController.h"
#include "services/remote_config/RemoteConfigControl.h"

#include <algorithm>

namespace BannerSpace {

namespace {

float SmallBannerTop() {
    const double share = std::clamp(Remote::Double(EnumRemoteVarible::banner_native_size), 0.0, 1.0);
    return static_cast<float>(share) * Canvas::Size().y;
}

// Pixels from the MREC's top edge to the bottom of the safe area: 1920 - 1100.75 is 819.25, which
// a scale factor of 1 leaves unchanged.
float MRecTop() {
    return (Screen::SafeArea().Size().y - AdsManager::MRecPixelPositionOnBanner().y) / Canvas::ScaleFactor();
}

}

float Reserved(EStatusAds layout) {
    switch (layout) {
    case EStatusAds::Banner: return SmallBannerTop();
    case EStatusAds::BannerMRec: return std::max(SmallBannerTop(), MRecTop());
    case EStatusAds::Collap:
    case EStatusAds::CollapNoReset: break;
    }
    return std::max(SmallBannerTop(), MrecBannerController::ZoneHeight());
}

// Asks for the MREC first, since its height already includes the small banner.
float Covered() {
    if (AdsManager::Instance->IsMrecShow()) {
        return Reserved(EStatusAds::BannerMRec);
    }
    if (MrecBannerController::Instance->IsZoneOpen()) {
        return MrecBannerController::ZoneHeight();
    }
    return NativeBannerController::Instance->NativeAdsBannerView().IsOnScreen() ? SmallBannerTop() : 0;
}

}
