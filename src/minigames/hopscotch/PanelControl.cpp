/*
 * Links the buttons to the bridge and the human. The start tap sets up the bridge, and the jump
 * buttons appear when the round starts. A jump hides them until the human has landed with steps
 * still ahead.
 */
#include "minigames/hopscotch/PanelControl.h"

#include "foundation/core/MiniGameEventManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/EventManager.h"
#include "minigames/hopscotch/HopscotchController.h"
#include "minigames/hopscotch/PlayerController.h"

namespace MiniGame::Hopscotch {
namespace {

BridgeController& Bridge() {
    return RunningGame<HopscotchController>()->Bridge();
}

PlayerController& Human() {
    // Throws std::bad_cast if the round's player is of another type.
    return dynamic_cast<PlayerController&>(*RunningGame()->Player());
}

}

void PanelControl::OnEnable() {
    Listen(EventManager::OnPlayerFinishJump, &PanelControl::ActiveButtons);
    Listen(MiniGame::EventManager::OnGameStart, &PanelControl::ActiveButtons);
    // Left up after a time-out, they would allow a jump while a revive shows the path, and a second one in mid-air.
    Listen(MiniGame::EventManager::OnGameOver, &PanelControl::HideButtons);
}

void PanelControl::ActiveButtons() const {
    // Hides them as well: a call that comes after the round is over cannot bring them back.
    _parts.content->SetActive(!RunningGame()->IsGameOver());
}

void PanelControl::TapToStart() const {
    Bridge().SetupBridge();
    _parts.tapToStart->SetActive(false);
}

void PanelControl::OnClickLeft() const {
    UIHelper::SingleInteractUIWithEffect([this] {
        Human().JumpLeft();
        // Hidden at once, so one showing of the buttons gives one jump.
        HideButtons();
    });
}

void PanelControl::OnClickRight() const {
    UIHelper::SingleInteractUIWithEffect([this] {
        Human().JumpRight();
        HideButtons();
    });
}

void PanelControl::OnClickXRay() const {
    UIHelper::SingleInteractUIWithEffect([this] {
        // Nothing in this class enables it again.
        _parts.btXRay->SetInteractable(false);
        // With 0 no turn-off is scheduled.
        Bridge().HighLightPath(0);
    });
}

}
