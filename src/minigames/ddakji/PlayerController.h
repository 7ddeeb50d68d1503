#pragma once

#include "minigame/players/PlayerBase.h"

class ParticleEmitter;

namespace MiniGame::DdakjiOnePaper {

/// The human's chicken. It stays where it stands: the taps go to the tiles.
class PlayerController final : public PlayerBase {
public:
    explicit PlayerController(Ref<ParticleEmitter> bloodSplashFX) : _bloodSplashFX(bloodSplashFX) {}

private:
    void OnStart() override;
    void OnEliminate() override;

    Ref<ParticleEmitter> _bloodSplashFX;
};

}
