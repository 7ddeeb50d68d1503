/*
 * Starts the player on its first idle clip, and plays the death animation with a blood splash when
 * it is eliminated.
 */
#include "minigames/ddakji/PlayerController.h"

#include "engine/particles/ParticleEmitter.h"

namespace MiniGame::DdakjiOnePaper {

void PlayerController::OnStart() {
    _anim->PlayClip(_anim->AnimCollection().Idles.at(0));
}

void PlayerController::OnEliminate() {
    _anim->TransitionCharacterState(CharacterAnimState::DIE);
    _bloodSplashFX->Play();
}

}
