#include "minigames/hopscotch/PanelInfo.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::Hopscotch {

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(MiniGame::EventManager::OnPlayerRevive, &PanelInfo::Recount);
}

void PanelInfo::Recount() {
    const auto isAlive = [](Ref<PlayerBase> player) { return player->IsAlive; };
    _currentPlayer = static_cast<int>(std::ranges::count_if(RunningGame()->PlayersAlive(), isAlive));
    ShowPlayerCount();
}

}
