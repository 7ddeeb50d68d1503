#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "minigame/controls/Joystick.h"
#include "minigames/shooting_and_knife/RunEffect.h"

namespace MiniGame::ShootingAndKnife {

class Player;

/// Steers the human's `NavAgent`, which is on the same entity, by the joystick.
class PlayerMoveController final : public Component {
public:
    struct Setup {
        Ref<Joystick> joystick;
        Ref<Camera> cameraMain;
        float moveSpeed = 2;
        Ref<ParticleEmitter> fxRun;
    };
    explicit PlayerMoveController(const Setup& setup) : _setup(setup), _fxRun(setup.fxRun) {}

    void InitInfo(Player& p);
    /// `input` has length 1; its y leads away from the camera.
    void Move(Vec2 input);
    void StopMovement();

private:
    void OnCreate() override;
    void OnFrame() override;

    Setup _setup;
    RunEffect _fxRun;
    Ref<Player> _playerController;
    Ref<NavAgent> _agent;
    /// The agent's destination; none while it stands.
    std::optional<Vec3> _lastTargetPosition;
    bool _isPlaySoundFxRun = false;
};

}
