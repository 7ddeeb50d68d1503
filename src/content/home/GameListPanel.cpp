/*
 * Builds the screen that lists the games as a scrolling grid under an awning, and hands the grid
 * and the tile builders to PanelGameSelect, which also receives the button clicks.
 */
#include "content/home/GameListPanel.h"

#include "content/home/Awning.h"
#include "content/home/GameTiles.h"
#include "content/home/TopBar.h"
#include "content/services/AdWidgets.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "home/PanelGameSelect.h"

using namespace Home;

void AddGameListPanel(Entity& screens) {
    Entity& panel = Kit::AddPanel(screens, "game list panel");
    panel.SetActive(false);
    Kit::AddBackdrop(panel);
    auto& list =
        Kit::AddGroup(Kit::AddAboveBanners(panel), "game list", At::Inside({.top = TopBar::kHeight})).Add<ScrollView>();
    // The list starts at TopBar::kHeight and the awning hangs 52 below that, so a top padding of
    // 90 leaves 38 between the hem and the first row.
    list.Content().Add<GridLayout>(
        {.cellSize = {kTileWidth, kTileHeight}, .spacing = {30, 34}, .paddingTop = 90, .paddingBottom = 50});

    // Added after the list, so that tiles scroll away beneath the awning.
    AddAwning(panel, Palette::kNeutral);
    Kit::AddRibbon(panel, TopBar::Title(640), "Pick a game");
    Button& settings = Kit::AddIconButton(panel, "settings", TopBar::LeftButton(), Icon::Gear);
    Button& close = Kit::AddIconButton(panel, "close", TopBar::RightButton(), Icon::Close, Kit::ButtonStyle::Danger);

    Kit::AddFadeAnimator(panel);
    auto& rules = panel.Add<PanelGameSelect>(
        {.miniGameScrollView = list, .miniGameUIPrefab = BuildListTile, .newGamePrefab = BuildComingSoonTile});
    settings.onClick.Subscribe(&rules, &PanelGameSelect::OnClickSetting);
    close.onClick.Subscribe(&rules, &PanelGameSelect::OnClickClose);
}
