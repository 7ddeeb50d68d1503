#pragma once

#include "engine/scene/Template.h"
#include "services/ads/AdsManager.h"

/// AdMob's interstitial stands in for both formats.
inline constexpr AdsManager::Fallbacks kAdFallbacks{.isUseAdmobIntersBackFill = true, .isUseAdmobRewardBackFill = true};

/// The template "Services". This call reads and checks the services' tables, and throws `AssetError` or `JsonError`.
Template<> LoadServicesObject(AdsManager::Fallbacks fallbacks = kAdFallbacks);
