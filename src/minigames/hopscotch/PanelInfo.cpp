/*
 * Adds a recount of the players after a revive to the base panel.
 */
#include "minigames/hopscotch/PanelInfo.h"

#include "foundation/core/MiniGameEventManager.h"

namespace MiniGame::Hopscotch {

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(MiniGame::EventManager::OnPlayerRevive, &PanelInfo::RecountPlayers);
}

}
