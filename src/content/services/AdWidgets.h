#pragma once

#include "content/ui/Place.h"
#include "services/ads/Advertising.h"

/// The pieces of the ad services that screens build in.
namespace Kit {

inline constexpr Vec2 kNativeAdSize{900, 260};

/// A slot for one native ad (`kNativeAdSize`; at least 720 by 240), with a placeholder until the ad has loaded. It
/// deactivates itself for organic players, and when native ads are switched off. Its receivers are named "native_ad".
Entity& AddNativeAdSlot(Entity& parent, const Place& place);

/// The button "privacy" (560 by 130), seen only by players who must be offered their privacy options. `onShown` or
/// `onHidden` runs whenever that is looked at, for a panel that makes room.
Entity& AddPrivacyButton(Entity& parent, const Place& place, Action onShown = {}, Action onHidden = {});

/// Covers what the banners leave of `screen` from moment to moment. For controls at the bottom of home or of a round.
Entity& AddAboveBanners(Entity& screen);
/// The same for a screen that asks for `layout`, whose whole space it keeps free from the start.
Entity& AddAboveBanners(Entity& screen, EStatusAds layout);

}
