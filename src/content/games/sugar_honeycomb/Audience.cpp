/*
 * Turns the events of a round into chicken animations, particle effects and camera motion, through
 * listeners set up when the component is enabled. Moves change only the dolly's position and the
 * shake only its rotation, so the two can overlap without undoing each other.
 */
#include "content/games/sugar_honeycomb/Audience.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/sugar_honeycomb/EventManager.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kMoveSeconds = 0.6f;
constexpr float kShakeSeconds = 0.45f, kShakeDegrees = 1.6f, kShakes = 4;

}

void Audience::OnEnable() {
    Listen(EventManager::OnActiveStep,
           [this](int step) { MoveCamera(step == kBreakingStep ? _setup.breakingOffset : Vec3{}); });
    Listen(MiniGame::EventManager::OnGameWin, [this] {
        React(CharacterAnimState::DANCE, _setup.cheers);
        MoveCamera({});
    });
    Listen(MiniGame::EventManager::OnGameLose, [this] {
        React(CharacterAnimState::FALL, _setup.groans);
        ShakeCamera();
    });
    Listen(MiniGame::EventManager::OnPlayerRevive, [this] { React(CharacterAnimState::IDLE, {}); });
}

void Audience::React(CharacterAnimState state, const std::vector<Ref<ParticleEmitter>>& effects) const {
    for (const Ref<CharacterAnimController> chicken : _setup.chickens) {
        chicken->TransitionCharacterState(state);
    }
    for (const Ref<ParticleEmitter> effect : effects) {
        effect->Play();
    }
}

void Audience::MoveCamera(Vec3 offset) const {
    Tween::LocalMove(_setup.dolly, offset, kMoveSeconds).SetEase(Ease::InOutSine);
}

void Audience::ShakeCamera() const {
    // `left` falls from 1 to 0, so four swings die away from at most 1.6 degrees. The sine is zero
    // at both ends, so the camera starts and finishes level.
    Tween::Value(_setup.dolly, 1.0f, 0.0f, kShakeSeconds, [dolly = _setup.dolly](float left) {
        dolly->SetLocalRotation(Euler(0, 0, kShakeDegrees * left * std::sin(kTau * kShakes * left)));
    }).SetEase(Ease::Linear);
}

}
