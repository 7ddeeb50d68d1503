#include "minigames/breaking_ice/PanelInfo.h"

#include "engine/scene/Entity.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::BreakingIce {

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(MiniGame::EventManager::OnGameStart, [this] { _tutorialTxt->SetActive(false); });
    Listen(MiniGame::EventManager::OnPlayerRevive, &PanelInfo::Recount);
}

void PanelInfo::Recount() {
    const auto isAlive = [](Ref<PlayerBase> player) { return player->IsAlive; };
    _currentPlayer = static_cast<int>(std::ranges::count_if(RunningGame()->PlayersAlive(), isAlive));
    ShowPlayerCount();
}

}
