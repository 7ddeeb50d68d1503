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

    Entity& panels = root.AddChild("panels").Add<UIManager>().GetEntity();
    Entity& screen = Kit::AddScreen(panels);
    AddRevivePanel(screen);
    AddNavigationBar(screen);
    AddWinPanel(screen);
    AddLosePanel(screen);
    AddSkinUnlockedPanel(screen, SkinLight::WithSkin);
    AddSettingsPanel(screen);
    // A round can end in the very frame of the pause. Its block then waits for game time, which waits for this panel.
    AddPausePanel(Kit::AddScreen(panels, Kit::kTouchBlockerOrder + 1));

#ifndef NDEBUG
    AddFrameRateDisplay(root);
#endif

    // Last: it creates the first round in its creation step, which may already ask for the panels.
    root.AddChild("GamePlayManager").Add<MiniGame::GamePlayManager>();
}
