#pragma once

#include "minigames/hopscotch/Jumper.h"

namespace MiniGame::Hopscotch {

/// The human. The main camera goes along the bridge with it from the end of the run-up on.
class PlayerController final : public Jumper {
public:
    explicit PlayerController(Ref<ParticleEmitter> smokeRunFX) : Jumper(smokeRunFX) {}

    /// Back to the last safe panel that it stood on, or to the start.
    void Revive() override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnPlayerJump() override {}
    void OnContactEnter(const Contact& contact) override;
    void OnFinishChallenge() override;

    void JumpTo(Side side) override;
    Routine IE_RunUp() override;
    void OnTakeOff() override;
    void OnLanded() override { CheckLastStep(); }
    void OnFall() override;
    void CheckLastStep();

    Ref<Entity> _camera;
    float _cameraOffsetZ = 0;
    bool _enableCameraFollow = false;
    Vec3 _prevPos;
    Ref<Glass> _targetGlassPre;
    int _indexGlassTargetPre = -1;
};

}
