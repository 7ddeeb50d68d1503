/*
 * Builds the menus as panels on one screen, and the home stage next to that screen. The stage
 * needs the podium mark that AddMainPanel returns, so the panels come first.
 */
#include "content/scenes/HomeScene.h"

#include "content/home/GameListPanel.h"
#include "content/home/HomeStage.h"
#include "content/home/MainPanel.h"
#include "content/home/SettingsPanel.h"
#include "content/home/ShopPanel.h"
#include "content/home/SkinUnlockedPanel.h"
#include "content/ui/Panels.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/UIManager.h"
#include "home/HomeManager.h"

namespace {

/// The loading overlay rises in the start steps. Until then the buttons must not count as within reach.
class TouchableOnceStarted final : public Component {
    // The group is added on attachment with touches already off, so there is no moment before
    // OnStart in which a press gets through.
    void OnAttach() override { _group = GetEntity().Add<CanvasGroup>({.blocksTouches = false}); }
    void OnStart() override { _group->SetBlocksTouches(true); }

    Ref<CanvasGroup> _group;
};

}

void BuildHomeScene(Entity& root) {
    root.AddChild("HomeManager").Add<Home::HomeManager>({});

    Entity& screens = Kit::AddScreen(root);
    screens.Add<TouchableOnceStarted>();
    screens.Add<UIManager>();
    RectTransform& podiumMark = AddMainPanel(screens);
    AddGameListPanel(screens);
    AddShopPanel(screens);
    AddSkinUnlockedPanel(screens, SkinLight::Apart);
    AddSettingsPanel(screens);

    AddHomeStage(root, podiumMark);
}
