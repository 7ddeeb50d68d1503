#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Template.h"

namespace MiniGame::BreakingIce {

/// A trigger that splashes for whatever enters it.
class Water final : public Component, public ContactListener {
public:
    /// A splash deactivates itself when it is over, and is then used again.
    explicit Water(Template<> waterSplashFXPrefab) : _waterSplashFXPrefab(std::move(waterSplashFXPrefab)) {}

    /// Splashes that follow close on a sounding one are silent.
    void SplashWater(Vec3 position);

private:
    void OnTriggerEnter(Collider& other) override;
    void EnableSound() { _enableSound = true; }

    Template<> _waterSplashFXPrefab;
    std::vector<Ref<Entity>> _fxPooling;
    bool _enableSound = true;
};

}
