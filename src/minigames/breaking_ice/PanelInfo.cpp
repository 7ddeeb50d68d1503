/*
 * Adds to the base panel a listener that hides the hint at game start.
 */
#include "minigames/breaking_ice/PanelInfo.h"

#include "engine/scene/Entity.h"
#include "foundation/core/MiniGameEventManager.h"

namespace MiniGame::BreakingIce {

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(MiniGame::EventManager::OnGameStart, [this] { _tutorialTxt->SetActive(false); });
}

}
