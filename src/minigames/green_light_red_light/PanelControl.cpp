/*
 * Hides the shield button and arms the controller's shield in the same callback, so the button is
 * gone once it has been used.
 */
#include "minigames/green_light_red_light/PanelControl.h"

#include "engine/scene/Entity.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"

namespace MiniGame::GreenLightRedLight {

void PanelControl::OnClickShield() {
    UIHelper::SingleInteractUIWithEffect([this] {
        _buttonShield->SetActive(false);
        RunningGame<GreenLightRedLightController>()->ActiveShield();
    });
}

}
