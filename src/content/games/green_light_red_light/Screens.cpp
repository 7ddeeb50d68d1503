#include "content/games/green_light_red_light/Screens.h"

#include "content/round/RoundScreen.h"
#include "minigames/green_light_red_light/PanelControl.h"
#include "minigames/green_light_red_light/PanelInfo.h"

namespace MiniGame::GreenLightRedLight {
namespace {

void AddShieldPanel(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "shield panel");
    Button& shield = Kit::AddRoundButton(panel, "shield", RoundKit::kActionPlace, Icon::Shield);
    shield.onClick.Subscribe(&panel.Add<PanelControl>(shield.GetEntity()), &PanelControl::OnClickShield);
}

void AddInfoPanel(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "info panel");
    const Place lightPlace = At::TopLeft(150, -310);
    Entity& warning = Kit::AddText(panel, At::Center(0, 200), "Freeze!", Kit::kTitleText).GetEntity();
    warning.SetActive(false);
    panel.Add<PanelInfo>({
        .headsUp = RoundKit::AddHeadsUp(panel, true),
        .tutorial = Kit::AddHint(panel, At::Bottom(0, 600), "Run on green, freeze on red!", Kit::Gesture::Circle),
        .lightColor = Kit::AddIcon(panel, lightPlace, Icon::Play),
        .warning = warning,
        .greenLight = SpriteOf(Icon::Play),
        .redLight = SpriteOf(Icon::Warning),
        .greenLightCoolDown = Kit::AddProgressBar(panel, At::Top(0, -220).Sized(400, 50)).fill,
    });
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    RoundKit::AddThirdPersonControls(screen, RoundKit::JumpButton::Without);
    AddShieldPanel(screen);
    AddInfoPanel(screen);
}

}
