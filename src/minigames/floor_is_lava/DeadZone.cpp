/*
 * Hands a runner that touches it to EliminateManager, then enables the PlayerEliminate component
 * that the runner's entity must already carry. Other contacts are ignored.
 */
#include "minigames/floor_is_lava/DeadZone.h"

#include "minigame/guards/EliminateManager.h"
#include "minigames/floor_is_lava/PlayerEliminate.h"
#include "minigames/floor_is_lava/Runner.h"

namespace MiniGame::TheFloorIsLava {

void DeadZone::OnContactEnter(const Contact& contact) {
    if (PlayerBase* runner = FindRunner(contact.OtherEntity())) {
        EliminateManager::Instance->TagPlayer(*runner);
        runner->GetEntity().Get<PlayerEliminate>().SetEnabled(true);
    }
}

}
