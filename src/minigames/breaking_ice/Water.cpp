/*
 * Shows a splash where something enters, reusing an inactive effect before it adds one to the
 * pool. The sound has its own limit, so splashes within half a second share one.
 */
#include "minigames/breaking_ice/Water.h"

#include "foundation/sound/SoundManager.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kProbeDepth = 3;
constexpr float kQuietTime = 0.5f;

}

void Water::OnTriggerEnter(Collider& other) {
    // Asking from 3 units below the entity's position gives a point on its underside.
    SplashWater(other.ClosestPoint(other.GetEntity().Position() - kUp * kProbeDepth));
}

void Water::SplashWater(Vec3 position) {
    const auto idle = std::ranges::find_if(_fxPooling, [](const Ref<Entity>& splash) { return !splash->IsActive(); });
    if (idle != _fxPooling.end()) {
        (*idle)->SetPosition(position);
        (*idle)->SetActive(true);
    } else {
        const Pose pose{.position = GetEntity().WorldToLocal(position)};
        _fxPooling.emplace_back(Instantiate(_waterSplashFXPrefab, GetEntity(), pose));
    }
    if (std::exchange(_enableSound, false)) {
        SoundManager::PlayAudio(SoundType::SFX_Ice_Water_Splash);
        CallLater("EnableSound", kQuietTime, &Water::EnableSound);
    }
}

}
