/*
 * Turns the joystick's tilt into a destination one unit ahead of the human and renews it as the
 * human walks, so that the agent follows the stick. In a fight, OnFrame calls either Move or
 * StopMovement; they clear and set isStopMove on the player, which the action controller reads to
 * decide whether to attack.
 */
#include "minigames/shooting_and_knife/PlayerMoveController.h"

#include "engine/core/Time.h"
#include "foundation/sound/SoundManager.h"
#include "minigames/shooting_and_knife/Player.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kAcceleration = 100, kAngularSpeed = 720, kStoppingDistance = 0.05f;
constexpr float kLeastTiltSquared = 0.01f;
/// How far the destination must move before the agent hears of it.
constexpr float kUpdateThreshold = 0.1f;
constexpr float kTurnRate = 10;

}

void PlayerMoveController::OnCreate() {
    _agent = GetEntity().Get<NavAgent>();
    _agent->SetSpeed(_setup.moveSpeed);
    _agent->SetAcceleration(kAcceleration);
    _agent->SetAngularSpeed(kAngularSpeed);
    _agent->SetStoppingDistance(kStoppingDistance);
    // Move turns the model by itself, so the agent must leave the rotation alone.
    _agent->SetUpdateRotation(false);
}

void PlayerMoveController::InitInfo(Player& p) {
    _playerController = p;
}

void PlayerMoveController::OnFrame() {
    if (!_playerController->IsFighting()) {
        return;
    }
    const Vec2 input = _setup.joystick->Direction();
    // Compared as a square: 0.01 means that a tilt below 0.1 counts as none. This also keeps a
    // zero vector away from Normalized.
    if (LengthSquared(input) < kLeastTiltSquared) {
        StopMovement();
    } else {
        Move(Normalized(input));
    }
}

void PlayerMoveController::Move(Vec2 input) {
    // The old flag tells whether a run is already under way, so the loop is started once a run and
    // not once a frame.
    if (!std::exchange(_isPlaySoundFxRun, true)) {
        SoundManager::PlayAudioLoop(SoundType::SFX_Running, {this, [this] { return _isPlaySoundFxRun; }});
    }
    _playerController->isStopMove = false;
    _fxRun.Set(true);
    _playerController->AnimRun();
    _agent->SetStopped(false);

    const Vec3 direction = LookRotation(Normalized(Flat(_setup.cameraMain->GetEntity().Forward()))) * OnGround(input);
    const Vec3 destination = GetEntity().Position() + direction;
    // The destination moves along with the human: at speed 2 on a straight line, the 0.1 is passed
    // after about 0.05 s.
    if (!_lastTargetPosition || Distance(destination, *_lastTargetPosition) > kUpdateThreshold) {
        _agent->SetDestination(destination);
        _lastTargetPosition = destination;
    }
    Entity& model = _playerController->Anim().GetEntity();
    // Covers a share of the remaining turn: with a frame of 0.02 s, 10 * 0.02 = 0.2 of it.
    model.SetRotation(Lerp(model.Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
}

void PlayerMoveController::StopMovement() {
    // Both must hold, since a path that is left over still has to be reset.
    if (_playerController->isStopMove && !_agent->HasPath()) {
        return;
    }
    _fxRun.Set(false);
    _playerController->isStopMove = true;
    _agent->SetStopped(true);
    _agent->ResetPath();
    // Otherwise a second push the same way would seem to need no path, and the human would run on the spot.
    _lastTargetPosition.reset();
    _isPlaySoundFxRun = false;
}

}
