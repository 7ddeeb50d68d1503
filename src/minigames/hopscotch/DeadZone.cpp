/*
 * Takes players who fall off the bridge out of the round.
 */
#include "minigames/hopscotch/DeadZone.h"

#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kDeactivateDelay = 3;

}

void DeadZone::OnTriggerEnter(Collider& other) {
    // Anything without a PlayerBase is ignored.
    if (auto* fallen = other.GetEntity().Find<PlayerBase>()) {
        fallen->Eliminate();
        fallen->DelayDeactivePlayer(kDeactivateDelay);
        // A bot's fall leaves the round running.
        if (fallen->IsHuman()) {
            RunningGame()->GameLose(LoseReason::Fail);
        }
    }
}

}
