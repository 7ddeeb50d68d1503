#include "content/round/RoundPanels.h"

#include "content/ui/Kit.h"
#include "minigame/results/CoinEffect.h"
#include "minigame/results/PanelWin.h"

using MiniGame::PanelWin;

void AddWinPanel(Entity& screen) {
    const Kit::Dialog dialog =
        Kit::AddDialog(screen, "win panel", {.title = "You win!", .size = {880, 1100}, .closeButton = ""});
    Entity& rewards = Kit::AddGroup(dialog.card, "rewards");
    Button& x3 = Kit::AddButton(rewards, "x3", At::Center(0, 200), {.text = "x3", .style = Kit::ButtonStyle::Video});
    Button& lucky =
        Kit::AddButton(rewards, "lucky", At::Center(0, -80), {.text = "0", .style = Kit::ButtonStyle::Video});
    Button& goOn = Kit::AddButton(rewards, "continue", At::Center(0, -270), {"Continue", Icon::Play});
    const auto coin = [](Entity& root) -> Entity& {
        Kit::AddIcon(root, At::Center(), Icon::Coin);
        root.SetActive(false);
        return root;
    };

    auto& panel = dialog.panel.Add<PanelWin>({
        .coinRewardTxt = Kit::AddIconText(rewards, At::Center(0, 380), Icon::Coin, "0"),
        .coinRewardX3Txt = Kit::CaptionOf(lucky),
        .btX3Reward = x3,
        .x3Icon = Kit::AddVideoBadge(x3.GetEntity()),
        .btnContinue = goOn.GetEntity(),
        .content1Obj = rewards,
        .content2Obj = Kit::AddGroup(dialog.card, "skin offer"),
        .coinEffect =
            dialog.panel.AddChild("coins").Add<MiniGame::CoinEffect>({.coinPrefab = coin, .scatterUnit = 400}),
        .coinBoardIcon = Kit::AddCounter(dialog.panel, At::Top(0, -100), Icon::Coin).icon.GetEntity(),
        .dotBar = Kit::AddIcon(rewards, At::Center(0, 60), Icon::ArrowDown).GetEntity(),
        .pointEndArrow = Kit::AddGroup(rewards, "end", At::Center(PanelWin::kLuckyBarReach, 60)),
    });
    x3.onClick.Subscribe(&panel, &PanelWin::OnClickX3Reward);
    lucky.onClick.Subscribe(&panel, &PanelWin::OnClickedBtnGetBarLucky);
    goOn.onClick.Subscribe(&panel, &PanelWin::OnClickContinue);
    Kit::AddIconButton(dialog.panel, "home", At::TopLeft(100, -100), Icon::Home)
        .onClick.Subscribe(&panel, &PanelWin::OnClickHome);
    dialog.panel.SetActive(false);
}
