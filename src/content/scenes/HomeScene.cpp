#include "content/scenes/HomeScene.h"

#include "content/home/GameListPanel.h"
#include "content/home/MainPanel.h"
#include "content/home/SettingsPanel.h"
#include "content/home/ShopPanel.h"
#include "content/home/SkinUnlockedPanel.h"
#include "content/ui/Panels.h"
#include "content/home/HomeStage.h"
#include "foundation/ui/UIManager.h"
#include "home/HomeManager.h"

void BuildHomeScene(Entity& root) {
    root.AddChild("HomeManager").Add<Home::HomeManager>({});
    AddHomeStage(root);

    Entity& screens = Kit::AddScreen(root);
    screens.Add<UIManager>();
    AddMainPanel(screens);
    AddGameListPanel(screens);
    AddShopPanel(screens);
    AddSkinUnlockedPanel(screens);
    AddSettingsPanel(screens);
}
