/*
 * Spaces out the eliminations. Tagging queues a character and switches the frame step on; the step
 * takes one from the front each time the cool-down runs out.
 */
#include "minigame/guards/EliminateManager.h"

#include "minigame/guards/ChickenPoliceManager.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame {

void EliminateManager::TagPlayer(PlayerBase& player) {
    if (player.IsTagged || player.IsSafe()) {
        return;
    }
    player.IsTagged = true;
    _taggedPlayers.emplace_back(player);
    SetEnabled(true);
}

void EliminateManager::OnFrame() {
    if (_taggedPlayers.empty()) {
        // The cool-down stands still while the component is off, so the next tag still waits out
        // what is left.
        SetEnabled(false);
        return;
    }
    _coolDownTime -= Time::Delta();
    if (_coolDownTime > 0) {
        return;
    }
    const Ref<PlayerBase> player = _taggedPlayers.front();
    _taggedPlayers.pop_front();
    _coolDownTime = _intervalEliminateTime;
    // A revive while it stood in the queue has taken its tag off.
    if (player->IsTagged) {
        player->Eliminate();
        ChickenPoliceManager::OnShootPlayer(*player);
    }
}

}
