/*
 * Steers a bot from one target to the next. The signals for the game's start and the floor's
 * cycles choose a place, `RunTo` stores it, and `OnPhysicsStep` heads for it until the bot
 * arrives. State changes go through `ChangeState`, which keeps the animation, smoke and movement
 * in step with the state.
 */
#include "minigames/breaking_ice/BotBehavior.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/breaking_ice/BreakingIceController.h"
#include "minigames/breaking_ice/EventManager.h"
#include "minigames/breaking_ice/MapController.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kSlowestReaction = 0.5f;
constexpr float kPanicChance = 0.2f;
constexpr std::array kSearchRadii{1.5f, 3.0f, 6.0f, 12.0f, 24.0f};
constexpr float kSearchHeight = 20, kSearchDepth = 30;
constexpr float kTargetSpread = 0.5f;
constexpr float kArrivalDistance = 0.2f;
constexpr float kFallDepth = 15, kFallTime = 2;

}

void BotBehavior::OnEnable() {
    Listen(MiniGame::EventManager::OnGameStart, &BotBehavior::OnGameStart);
    Listen(EventManager::OnMapStartChange, &BotBehavior::OnMapStartChange);
    Listen(EventManager::OnMapReverted, &BotBehavior::OnMapReverted);
}

void BotBehavior::OnStart() {
    // Moves the bot up to one unit from its placed position, so starts differ between rounds.
    GetEntity().SetPosition(GetEntity().Position() + OnGround(Random::InsideUnitCircle()));
}

void BotBehavior::OnMapStartChange() {
    // A random delay of up to half a second keeps the bots from all reacting at the same moment.
    CallLater("MoveToSafePlace", Random::Range(0.0f, kSlowestReaction), &BotBehavior::MoveToSafePlace);
}

void BotBehavior::MoveToRandomPos() {
    RunTo(RunningGame<BreakingIceController>()->MapController().GetRandomIceCube().Position());
}

void BotBehavior::MoveToSafePlace() {
    // One time in five the bot skips the search and runs to a random cube, which may itself be
    // shaking. The same happens when no radius finds a still cube.
    if (!Random::Chance(kPanicChance)) {
        // The first radius with a result wins, which keeps the run short: if the nearest still
        // cubes are touched only by the 6 unit ball, the 1.5 and 3 unit searches come back empty
        // and 12 is never tried.
        for (const float radius : kSearchRadii) {
            if (const std::vector<Vec3> places = GetSafesLocation(radius); !places.empty()) {
                const Vec3 place = Random::Pick(places);
                RunTo(place + Flat(Random::InsideUnitSphere()) * kTargetSpread);
                return;
            }
        }
    }
    MoveToRandomPos();
}

std::vector<Vec3> BotBehavior::GetSafesLocation(float radius) const {
    const Vec3 above = GetEntity().Position() + kUp * kSearchHeight;
    const Physics::Filter floor{.layers = {LayerMaskHelper::GROUND}};
    std::vector<Vec3> places;
    for (const Physics::Hit& hit : Physics::SphereCastAll(above, radius, -kUp, kSearchDepth, floor)) {
        // A shaking cube is still on the ground layer, so the cast hits it too. Only the tag,
        // which `IceCube::Warning` changes, tells it from a still one.
        if (const Entity& cube = hit.collider->GetEntity(); cube.HasTag(TagHelper::WALKABLE)) {
            places.push_back(cube.Position());
        }
    }
    return places;
}

void BotBehavior::RunTo(Vec3 target) {
    _tempTarget = target;
    _tempTarget2 = GroundPoint(target);
    ChangeState(BotState::RUN);
}

Vec3 BotBehavior::GetDirection() const {
    return Normalized(Flat(_tempTarget - GetEntity().Position()));
}

void BotBehavior::OnPhysicsStep() {
    if (_state != BotState::RUN || _isRestrictMovement) {
        return;
    }
    // Compares x and z only, since the target's height may differ from the bot's. The tolerance of
    // 0.2 keeps it from stepping back and forth over the exact point.
    if (Distance(GroundPoint(GetEntity().Position()), _tempTarget2) <= kArrivalDistance) {
        ChangeState(BotState::IDLE);
    } else {
        Move(GroundPoint(GetDirection()), _speed);
    }
}

void BotBehavior::ChangeState(BotState newState) {
    // Asking for the present state changes nothing, so a new target during a run does not restart
    // the animation or the smoke.
    if (std::exchange(_state, newState) == newState) {
        return;
    }
    if (newState == BotState::RUN) {
        _smokeRunFX->Play();
    } else {
        _smokeRunFX->Stop();
        StopMove();
    }
    switch (newState) {
    case BotState::IDLE: _anim->TransitionCharacterState(CharacterAnimState::IDLE); break;
    case BotState::RUN: _anim->TransitionCharacterState(CharacterAnimState::RUN); break;
    case BotState::DANCE: _anim->TransitionCharacterState(CharacterAnimState::DANCE); break;
    case BotState::FALL:
        _anim->TransitionCharacterState(CharacterAnimState::FALL);
        SoundManager::PlayAudio(SoundType::SFX_Fall);
        break;
    }
}

void BotBehavior::OnTriggerEnter(Collider& other) {
    PlayerBase::OnTriggerEnter(other);
    // The state check keeps a second hole touched on the way down from starting another fall.
    if (other.GetEntity().HasTag(TagHelper::RESTRICT_MOVEMENT) && _state != BotState::FALL) {
        ChangeState(BotState::FALL);
        Tween::MoveY(GetEntity(), GetEntity().Position().y - kFallDepth, kFallTime).SetEase(Ease::InQuad);
    }
}

void BotBehavior::FinishChallenge() {
    if (IsAlive && !_isRestrictMovement) {
        ChangeState(BotState::DANCE);
    }
}

}
