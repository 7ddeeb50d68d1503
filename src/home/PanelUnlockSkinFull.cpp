/*
 * Places the skin and its light from one check, so they share height and scale: 0 and 1 without
 * the ad, 270 and 0.75 with it.
 */
#include "home/PanelUnlockSkinFull.h"

#include "engine/scene/Entity.h"
#include "services/analytics/AdjustManager.h"

namespace {

// Depth is all that sets the light's pose apart from the skin's, which stays at 0.
constexpr float kLightDepth = 1000;
constexpr float kHeightAboveAd = 270;
constexpr float kScaleAboveAd = 0.75f;

}

void PanelUnlockSkinFull::SetUI() {
    const bool isOrganic = AdjustManager::IsUserOrganic();
    const float height = isOrganic ? 0 : kHeightAboveAd;
    const Vec3 scale{isOrganic ? 1 : kScaleAboveAd};
    _setup.native->SetActive(!isOrganic);
    _setup.light->SetLocalPose({.position = {0, height, kLightDepth}, .scale = scale});
    _setup.skin->SetLocalPose({.position = {0, height, 0}, .scale = scale});
}
