/*
 * Chooses the skin's pose and the native ad's visibility from one check, so the raised pose and
 * the ad come together.
 */
#include "home/PanelUnlock.h"

#include "engine/scene/Entity.h"
#include "services/analytics/AdjustManager.h"

namespace {

const Pose kAlone{.position = {0, -10, 0}};
const Pose kAboveAd{.position = {0, 280, 0}, .scale = Vec3{0.725f}};

}

void PanelUnlock::SetUI() {
    const bool isOrganic = AdjustManager::IsUserOrganic();
    _setup.native->SetActive(!isOrganic);
    _setup.skin->SetLocalPose(isOrganic ? kAlone : kAboveAd);
}
