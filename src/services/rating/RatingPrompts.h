#pragma once

#include "services/ads/Advertising.h"

/// What the two rating panels have in common.
namespace RatingPrompts {

inline constexpr int kStarCount = 5;
/// The index of the one star that leads to the store; the others lead to the feedback step.
inline constexpr int kTopStar = kStarCount - 1;

/// Adds one to the stored count of finished games. True for the game after which the player is asked.
bool CountFinishedGame();

/// Asks for the small banner, which leaves a prompt uncovered. Answers the layout to hand to `RestoreBanners`.
EStatusAds MakeRoomAmongBanners();
void RestoreBanners(EStatusAds layout);

}
