#pragma once

#include "content/ui/Kit.h"
#include "engine/ui/Canvas.h"
#include "services/ads/BannerSpace.h"

/// The row along the top of every home screen, so that its controls stay put from one screen to the next.
namespace TopBar {

inline constexpr float kHeight = 170;

/// What the medium rectangle leaves of this screen.
inline float HeightAboveAds() {
    return Canvas::Size().y - BannerSpace::Reserved(EStatusAds::BannerMRec);
}

/// Whether that is so little that trimmings must give way to the skin.
inline bool IsCramped() {
    constexpr float kRoomyHeight = 950;
    return HeightAboveAds() < kRoomyHeight;
}

inline Place LeftButton() {
    return At::TopLeft(94, -92);
}
inline Place RightButton() {
    return At::TopRight(-94, -92);
}
inline Place Coins() {
    return At::TopLeft(170, -92).Sized(260, 84);
}
inline Place Title(float width) {
    return At::Top(0, -104).Sized(width, 160);
}

}
