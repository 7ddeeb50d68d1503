/*
 * Handles the jump and support buttons and the hint. The first jump click starts the round, and
 * the start event hides the hint, so the hint's visibility doubles as the sign that the round has
 * not begun.
 */
#include "minigames/floor_is_lava/PanelControl.h"

#include "engine/ui/Button.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/controls/PanelUniversalTopDownControl.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/MapController.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

namespace MiniGame::TheFloorIsLava {

PanelControl::PanelControl(const Setup& setup) : _supportBt(setup.supportBt), _tutorial(setup.tutorial) {}

void PanelControl::OnEnable() {
    Listen(EventManager::OnGameStart, [this] { _tutorial->SetActive(false); });
    Listen(EventManager::OnGameOver, [] { MiniGameUIManager::Instance->Hide<PanelUniversalTopDownControl>(); });
}

void PanelControl::OnStart() {
    // JumpEvent needs the top-down type, so the round's player is converted once here and kept for
    // the clicks.
    _player = RunningGame()->Player().As<UniversalTopDownPlayerController>();
}

void PanelControl::OnClickJump() {
    UIHelper::SingleInteractUI([this] {
        if (_tutorial->IsActive()) {
            RunningGame()->StartGame();
        }
        _player->JumpEvent();
    });
}

void PanelControl::OnClickSupport() {
    UIHelper::SingleInteractUIWithEffect([this] {
        // Nothing here turns the button on again, so the bridges are called up by one click only.
        _supportBt->SetInteractable(false);
        RunningGame<TheFloorIsLavaController>()->MapController().ActiveBridge();
    });
}

}
