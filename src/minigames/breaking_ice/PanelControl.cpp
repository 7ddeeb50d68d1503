/*
 * Holds back the top-down movement controls until the game start signal, and then shows them
 * through the UI manager.
 */
#include "minigames/breaking_ice/PanelControl.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/controls/PanelUniversalTopDownControl.h"
#include "minigame/panels/MiniGameUIManager.h"

namespace MiniGame::BreakingIce {

void PanelControl::OnEnable() {
    Listen(MiniGame::EventManager::OnGameStart,
           [] { MiniGameUIManager::Instance->Show<PanelUniversalTopDownControl>(); });
}

}
