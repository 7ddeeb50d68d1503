#pragma once

#include "services/ads/Advertising.h"

/// How much of the bottom of the safe area the banner layouts cover, in canvas units. No control or text may lie there.
///
/// With the default remote values, on a screen of 3:4 / 9:16 / 9:21:
///
///     layout                  organic player      paid player
///     Banner                  0                   101 / 134 / 176
///     BannerMRec              747 / 819 / 909     747 / 819 / 909     the MREC is 750 wide, 625 high and centred
///     Collap, CollapNoReset   0                   750 while the MREC zone is open, else as Banner
///
/// The zone opens only once the player has finished a game. It stays for 5 s or until it is closed: at the start of a
/// round and after a revive, and every 90 s at home. So a screen that asks for `Banner` or `BannerMRec` leaves
/// `Reserved` free, and the controls of home and of a round stand on an `AboveBanners`, which lifts them while the
/// zone is open, unless that would lift them under the top bar or the skip button (`AboveBanners::Setup::keepsClear`).
namespace BannerSpace {

/// The most that `layout` can cover for any player, on this screen with the current remote values.
float Reserved(EStatusAds layout);
/// What is covered at this moment.
float Covered();

}
