/*
 * Dresses the button for its weapon and, on a click, arms the human with the weapon's index,
 * either directly or after a rewarded video. InitInfo has to come first, as it supplies the index
 * and the panel that FunctionClick uses.
 */
#include "minigames/shooting_and_knife/UIWeapon.h"

#include "engine/scene/Entity.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/PanelControl.h"
#include "minigames/shooting_and_knife/ShootingController.h"
#include "services/ads/AdsManager.h"

namespace MiniGame::ShootingAndKnife {

void UIWeapon::InitInfo(const Sprite& sprite, int index, PanelControl& panel) {
    // Set before the rest because IsFree reads it: index 0 takes spritesBorder[0] and btn[0],
    // index 3 takes spritesBorder[1] and btn[1].
    _index = index;
    _panelControl = panel;
    _setup.border->SetSprite(_setup.spritesBorder[IsFree() ? 0 : 1]);
    _setup.icon->SetSprite(sprite);
    _setup.btn[0]->SetActive(IsFree());
    _setup.btn[1]->SetActive(!IsFree());
}

void UIWeapon::ClickBtn() {
    UIHelper::SingleInteractUIWithEffect([this] {
        if (IsFree()) {
            FunctionClick();
        } else {
            AdsManager::Instance->ShowRewarded({this, &UIWeapon::FunctionClick}, "Video_get_gun");
        }
    });
}

void UIWeapon::FunctionClick() {
    // Arming comes before the signal, so listeners already find HasPlayBegun true.
    RunningGame<ShootingController>()->InitInfo(_index);
    EventManager::OnGameStart();
    _panelControl->HidePanelChooseWeapon();
}

}
