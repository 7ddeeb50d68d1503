#include "content/scenes/MiniGameScene.h"

#include "content/home/SettingsPanel.h"
#include "content/home/SkinUnlockedPanel.h"
#include "content/round/RoundPanels.h"
#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "foundation/ui/UIManager.h"
#include "minigame/round/BaseMiniGameEnv.h"
#include "minigame/round/GamePlayManager.h"

void BuildMiniGameScene(Entity& root) {
    root.Add<MiniGame::BaseMiniGameEnv>(root.AddChild("Camera").Add<Camera>());

    Entity& screen = Kit::AddScreen(root);
    screen.Add<UIManager>();
    AddRevivePanel(screen);
    AddNavigationBar(screen);
    AddPausePanel(screen);
    AddWinPanel(screen);
    AddLosePanel(screen);
    AddSkinUnlockedPanel(screen);
    AddSettingsPanel(screen);

#ifndef NDEBUG
    AddFrameRateDisplay(root);
#endif

    // Last: it creates the first round in its creation step, which may already ask for the panels.
    root.AddChild("GamePlayManager").Add<MiniGame::GamePlayManager>();
}
