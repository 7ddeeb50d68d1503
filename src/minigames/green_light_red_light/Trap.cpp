/*
 * Turns a living runner's touch into an elimination, and into a lost round if it is the human.
 */
#include "minigames/green_light_red_light/Trap.h"

#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kLoseDelay = 1.5f;

}

void Trap::OnTriggerEnter(Collider& other) {
    auto* runner = other.GetEntity().Find<PlayerBase>();
    // A body already killed may touch a trigger again, and must not die twice.
    if (!runner || !runner->IsAlive) {
        return;
    }
    runner->Eliminate();
    runner->Anim().TransitionCharacterState(CharacterAnimState::DIE);
    if (runner->IsHuman()) {
        RunningGame()->GameLose(LoseReason::Fail, kLoseDelay);
        _destroyAfterRevive = true;
    }
    // Once the round is over, bots die silently.
    if (runner->IsHuman() || !RunningGame()->IsGameOver()) {
        SoundManager::PlayAudio(SoundType::SFX_RG_Die);
    }
    OnTrapActive();
}

}
