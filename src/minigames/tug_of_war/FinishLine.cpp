/*
 * Ends the running round when a collider tagged FINISH enters: a win at the ally line, otherwise a
 * loss.
 */
#include "minigames/tug_of_war/FinishLine.h"

#include "foundation/core/TagHelper.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::TugOfWar {

void FinishLine::OnTriggerEnter(Collider& other) {
    if (!other.GetEntity().HasTag(TagHelper::FINISH)) {
        return;
    }
    if (_isAllyFinishLine) {
        RunningGame()->GameWin();
    } else {
        RunningGame()->GameLose(LoseReason::Fail);
    }
}

}
