/*
 * Drives a bot along its own random route, one point per checkpoint, at a speed drawn once. The
 * doll's signals change its state after a random delay, and OnPhysicsStep() moves it only in the
 * RUN state. Posing, elimination and finishing all go through Halt(), which stops the dust and
 * drops a pending stop.
 */
#include "minigames/green_light_red_light/BotBehavior.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/DollBehavior.h"
#include "minigames/green_light_red_light/EventManager.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"
#include "minigames/green_light_red_light/MapManager.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kStartScatter = 0.7f;
constexpr float kSlowest = 2, kFastest = 2.8f;
// The slowest start still falls within the shortest green light, which lasts 3 seconds.
constexpr float kQuickestStart = 0.2f, kSlowestStart = 1.5f;
/// In graces: about one stop in eleven comes too late.
constexpr float kSlowestStop = 1.1f;

}

void BotBehavior::OnEnable() {
    Listen(EventManager::OnGreenLightShow, &BotBehavior::OnGreenLightShow);
    Listen(EventManager::OnRedLightShow, [this] { StartRoutine(IE_StopForRedLight()); });
}

void BotBehavior::OnStart() {
    // Scattered before AimAtPath(), because the heading is worked out from the current position.
    GetEntity().SetPosition(GetEntity().Position() + OnGround(Random::InsideUnitCircle() * kStartScatter));
    _path = RunningGame<GreenLightRedLightController>()->MapManager().GenPath();
    AimAtPath();
    _moveSpeed = Random::Range(kSlowest, kFastest);
}

void BotBehavior::OnPhysicsStep() {
    if (_state == BotState::RUN) {
        UpdatePath();
        Move(_direction, _moveSpeed);
    }
}

void BotBehavior::UpdatePath() {
    // Progress is judged by z alone, so a bot that passes a point off to one side still moves on
    // to the next. The last point stays the target after it is passed, and its heading is kept.
    if (_currentPath + 1 < _path.size() && GetEntity().Position().z >= _path[_currentPath].z) {
        ++_currentPath;
        AimAtPath();
    }
}

void BotBehavior::AimAtPath() {
    // The path needs at least one point, since at() throws on an empty one.
    _direction = GroundPoint(Normalized(_path.at(_currentPath) - GetEntity().Position()));
}

void BotBehavior::OnGreenLightShow(float) {
    Tween::After(this, Random::Range(kQuickestStart, kSlowestStart), [this] {
        if (IsEnabled()) { // Not once it is out or home: it would raise dust where it lies.
            ChangeState(BotState::RUN);
        }
    });
}

Routine BotBehavior::IE_StopForRedLight() {
    const float grace = RunningGame<GreenLightRedLightController>()->Doll().TimeDelayEliminate();
    // With the doll's default grace of 0.3 seconds the wait is between 0 and 0.33 seconds, and
    // only a wait beyond 0.3 leaves the bot running when punishment starts.
    co_await Seconds(Random::Range(0.0f, kSlowestStop * grace));
    ChangeState(BotState::MAKE_POSE);
}

void BotBehavior::ChangeState(BotState state) {
    // Stores the new state and compares it with the old one in a single step; a repeated state
    // does not restart the effect or the pose.
    if (std::exchange(_state, state) == state) {
        return;
    }
    switch (state) {
    case BotState::IDLE: DoStop(); break;
    case BotState::RUN: _smokeRunFX->Play(); break;
    case BotState::MAKE_POSE: DoPose(); break;
    }
}

void BotBehavior::Halt() {
    _smokeRunFX->Stop();
    _isMoving = false;
    StopRoutines();
}

void BotBehavior::DoStop() {
    Halt();
    _anim->TransitionCharacterState(CharacterAnimState::IDLE);
}

void BotBehavior::DoPose() {
    Halt();
    _anim->TransitionCharacterState(CharacterAnimState::MAKE_POSE);
}

void BotBehavior::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    if (other.GetEntity().HasTag(TagHelper::FINISH_LINE)) {
        FinishChallenge();
    }
}

void BotBehavior::OnEliminate() {
    Halt();
    DisablePhysic();
}

void BotBehavior::OnFinishChallenge() {
    Halt();
    _anim->TransitionCharacterState(CharacterAnimState::DANCE);
}

}
