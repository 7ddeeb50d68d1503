/*
 * Swaps the bomb and its warning for the explosion, with a sound, when the trap goes off.
 */
#include "minigames/green_light_red_light/Bomb.h"

#include "foundation/sound/SoundManager.h"

namespace MiniGame::GreenLightRedLight {

void Bomb::OnTrapActive() {
    _bombRender->SetActive(false);
    _explodeFX->SetActive(true);
    _warningFX->SetActive(false);
    SoundManager::PlayAudio(SoundType::SFX_RG_Bomb);
}

}
