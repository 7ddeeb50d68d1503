/*
 * Makes the base of a result panel, already inactive when the caller fills it, and later ties its
 * corner buttons to the caller's `ResultPanel`, which therefore has to exist before
 * `AddCornerButtons` is called.
 */
#include "content/round/ResultScreen.h"

#include "content/home/TopBar.h"
#include "minigame/results/ResultPanel.h"

using MiniGame::ResultPanel;

ResultScreen::ResultScreen(Entity& screen, std::string name, Color wall)
    : panel(Kit::AddPanel(screen, std::move(name))) {
    panel.SetActive(false);
    Kit::AddBackdrop(panel, wall);
}

void ResultScreen::AddCornerButtons(ResultPanel& rules, Entity& homeParent) const {
    Kit::AddIconButton(panel, "settings", TopBar::RightButton(), Icon::Gear)
        .onClick.Subscribe(&rules, &ResultPanel::OnClickSetting);
    Button& home = Kit::AddIconButton(homeParent, "home", TopBar::LeftButton(), Icon::Home);
    home.onClick.Subscribe(&rules, &ResultPanel::OnClickHome);
}
