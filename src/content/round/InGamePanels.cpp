#include "content/round/RoundPanels.h"

#include "content/ui/Kit.h"
#include "foundation/ui/UIMove.h"
#include "minigame/panels/FPSDisplay.h"
#include "minigame/panels/PanelNavigate.h"
#include "minigame/panels/PanelPause.h"
#include "minigame/panels/PanelRevive.h"

using namespace MiniGame;

namespace {

constexpr int kFrameRateOrder = 90;
constexpr Vec3 kSkipShown{-125, -320, 0};
constexpr Vec3 kSkipHidden{180, -320, 0};

}

void AddNavigationBar(Entity& screen) {
    Entity& bar = Kit::AddPanel(screen, "navigation bar");
    Button& pause = Kit::AddIconButton(bar, "pause", At::TopRight(-100, -100), Icon::Pause);

    const Place skipPlace = At::TopRight(kSkipHidden.x, kSkipHidden.y).Sized(190, 240);
    Button& skip = Kit::AddTileButton(bar, "skip", skipPlace, Kit::ButtonStyle::Video);
    Image& preview = Kit::AddFramedPicture(Kit::FaceOf(skip), At::Top(0, -88).Sized(150));
    Kit::AddText(Kit::FaceOf(skip), At::Bottom(0, 32), "Skip", Kit::kSmallText);
    Kit::AddVideoBadge(Kit::FaceOf(skip), At::TopLeft(10, -12).Sized(76));
    auto& slide = skip.GetEntity().Add<UIMove>(
        {.hidePos = kSkipHidden, .showPos = kSkipShown, .ease = Ease::OutBack, .duration = 0.4f});

    auto& panel = bar.Add<PanelNavigate>({.btNextGame = slide, .nextGameImg = preview});
    pause.onClick.Subscribe(&panel, &PanelNavigate::OnClickPause);
    skip.onClick.Subscribe(&panel, &PanelNavigate::OnClickNextGame);
}

void AddRevivePanel(Entity& screen) {
    Entity& panel = Kit::AddPanel(screen, "revive panel");
    Kit::AddDimmer(panel, 0.35f).SetBlocksTouches(false);
    Kit::AddText(panel, At::Center(0, 330), "Get ready!", Kit::kTitleText);
    Entity& disc =
        Kit::Pulse(Kit::AddPlate(panel, At::Center(0, 90).Sized(300), Palette::kCoin, Kit::kFullyRound), 0.08f, 1);
    panel.Add<PanelRevive>(Kit::AddText(disc, At::Fill(), "", Kit::kHugeText.Sized(220)));
    panel.SetActive(false);
}

void AddPausePanel(Entity& screen) {
    const Kit::Dialog dialog = Kit::AddDialog(screen, "pause panel", {.title = "Paused", .size = {800, 620}});
    Button& resume = Kit::AddButton(dialog.card, "continue", At::Center(0, 70), {"Continue", Icon::Play});
    Button& home =
        Kit::AddButton(dialog.card, "home", At::Center(0, -130), {"Home", Icon::Home, Kit::ButtonStyle::Neutral});

    auto& panel = dialog.panel.Add<PanelPause>();
    dialog.close->onClick.Subscribe(&panel, &PanelPause::OnClickClose);
    resume.onClick.Subscribe(&panel, &PanelPause::OnClickClose);
    home.onClick.Subscribe(&panel, &PanelPause::OnClickHome);
    dialog.panel.SetActive(false);
}

void AddFrameRateDisplay(Entity& root) {
    static Ref<FPSDisplay> display;
    if (!display) {
        Entity& holder = root.AddChild("frame rate");
        Entity& screen = Kit::AddScreen(holder, kFrameRateOrder);
        display = holder.Add<FPSDisplay>(Kit::AddText(screen, At::Top(0, -22).Sized(200, 44), "", Kit::kSmallText));
    }
}
