#pragma once

#include "engine/particles/ParticleEmitter.h"

namespace MiniGame::ShootingAndKnife {

/// The dust under a runner's feet, which is told each frame what to do and restarts only on a change.
class RunEffect {
public:
    explicit RunEffect(Ref<ParticleEmitter> fxRun) : _fxRun(fxRun) {}

    void Set(bool isRun) {
        if (std::exchange(_isRun, isRun) == isRun) {
            return;
        }
        if (isRun) {
            _fxRun->Play();
        } else {
            _fxRun->Stop();
        }
    }

private:
    Ref<ParticleEmitter> _fxRun;
    bool _isRun = false;
};

}
