/*
 * Passes a player's contact on to FinishChallenge, and ignores bodies without a PlayerBase.
 */
#include "minigames/hopscotch/FinishLine.h"

#include "minigame/players/PlayerBase.h"

namespace MiniGame::Hopscotch {

void FinishLine::OnContactEnter(const Contact& contact) {
    if (auto* arrived = contact.OtherEntity().Find<PlayerBase>()) {
        arrived->FinishChallenge();
    }
}

}
