#include "content/games/floor_is_lava/Screens.h"

#include "content/round/RoundScreen.h"
#include "minigames/floor_is_lava/PanelControl.h"
#include "minigames/floor_is_lava/PanelInfo.h"

namespace MiniGame::TheFloorIsLava {
namespace {

const Place kSupportPlace = At::BottomRight(-130, 540).Sized(170);

Button& AddSupportButton(Entity& panel) {
    Button& button = Kit::AddRoundButton(panel, "support", kSupportPlace, Icon::Bridge, Kit::ButtonStyle::Go);
    Kit::AddText(button.GetEntity(), At::Bottom(0, -4).Sized(220, 56), "Bridges", Kit::kSmallText);
    return button;
}

Entity& AddTutorial(Entity& panel) {
    Entity& tutorial = Kit::AddGroup(panel, "tutorial");
    Entity& pill =
        Kit::AddShape(tutorial, At::Top(0, -300).Sized(960, 116), Palette::kInk.WithAlpha(0.85f), Kit::kFullyRound)
            .GetEntity();
    Kit::AddText(pill, At::Center().Sized(880, 80), "Run, jump, finish in the top 3!");
    Kit::AddHand(tutorial, RoundKit::kJoystickPlace, Kit::Gesture::Circle);
    Kit::AddHand(tutorial, RoundKit::kActionPlace, Kit::Gesture::Tap);
    return tutorial;
}

void AddButtons(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "lava controls");
    PointerEvents& jump = RoundKit::AddJumpButton(panel);
    Button& support = AddSupportButton(panel);
    auto& control = panel.Add<PanelControl>({.supportBt = support, .tutorial = AddTutorial(panel)});
    jump.onDown.Subscribe(control, [&control](const PointerEvent&) { control.OnClickJump(); });
    support.onClick.Subscribe(&control, &PanelControl::OnClickSupport);
}

void AddInfoPanel(Entity& screen) {
    Entity& panel = Kit::AddPanel(screen, "info panel");
    panel.Add<PanelInfo>(
        {.headsUp = RoundKit::AddHeadsUp(panel, false),
         .playerFinishTxt = Kit::AddCounter(panel, At::TopLeft(205, -100).Sized(280, 88), Icon::Flag).label});
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    RoundKit::AddTopDownControls(screen, RoundKit::JumpButton::OfTheGame);
    AddButtons(screen);
    AddInfoPanel(screen);
}

}
