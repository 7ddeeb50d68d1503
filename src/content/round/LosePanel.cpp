#include "content/round/RoundPanels.h"

#include "content/ui/Kit.h"
#include "minigame/results/PanelLose.h"

using MiniGame::PanelLose;

void AddLosePanel(Entity& screen) {
    const Kit::Dialog dialog = Kit::AddDialog(
        screen, "lose panel",
        {.title = "Plucked!", .size = {880, 800}, .closeButton = "", .room = Kit::AboveMediumRectangle()});
    const Kit::ProgressBar ring = Kit::AddProgressRing(dialog.card, At::Center(0, 90).Sized(400));
    Image& fallen = Kit::AddPicture(dialog.card, At::Center(0, 90).Sized(320), {});
    Button& revive =
        Kit::AddButton(dialog.card, "revive", At::Bottom(0, 150), {.text = "Revive", .style = Kit::ButtonStyle::Video});
    Button& again =
        Kit::AddButton(dialog.card, "try_again", At::Bottom(-200, 150).Sized(380, 150), {"Again", Icon::Retry});
    Button& next = Kit::AddButton(dialog.card, "next_game", At::Bottom(200, 150).Sized(380, 150),
                                  {.text = "Next", .style = Kit::ButtonStyle::Video});

    auto& panel = dialog.panel.Add<PanelLose>(
        {.btRevive = revive, .btTryAgain = again, .btNext = next, .reviveFill = ring.fill, .iconDie = fallen});
    Kit::AddIconButton(dialog.panel, "home", At::TopLeft(100, -100), Icon::Home)
        .onClick.Subscribe(&panel, &PanelLose::OnClickHome);
    Kit::AddIconButton(dialog.panel, "settings", At::TopRight(-100, -100), Icon::Gear)
        .onClick.Subscribe(&panel, &PanelLose::OnClickSetting);
    dialog.panel.SetActive(false);
}
