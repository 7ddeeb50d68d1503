/*
 * Builds the player's interface as two panels on one screen, over the movement controls. The
 * shield panel turns clicks on its button into calls to PanelControl. The info panel creates the
 * light, warning, timer and tutorial widgets and hands them to PanelInfo. The widgets that tell of
 * the doll's light share one group, so that a win can hide them together.
 */
#include "content/games/green_light_red_light/Screens.h"

#include "content/round/RoundScreen.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/green_light_red_light/PanelControl.h"
#include "minigames/green_light_red_light/PanelInfo.h"

namespace MiniGame::GreenLightRedLight {
namespace {

const Place kLightPlace = At::TopLeft(195, -310).Sized(240);
const Place kWarningPlace = At::TopLeft(195, -505).Sized(300, 104);
const Place kShieldPlace = At::BottomRight(-150, 290).Sized(190);
/// Over the empty lane, between the runners and the doll.
const Place kHintPlace = At::Anchor({0.5f, 0.62f});

void AddShieldPanel(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "shield panel");
    Button& shield = Kit::AddRoundButton(panel, "shield", kShieldPlace, Icon::Shield);
    Kit::AddText(shield.GetEntity(), At::Bottom(0, -26).Sized(220, 60), "Shield", Kit::kSmallText);
    // The component sits on the panel and not on the button, which it receives as an entity.
    shield.onClick.Subscribe(&panel.Add<PanelControl>(shield.GetEntity()), &PanelControl::OnClickShield);
}

Entity& AddTutorial(Entity& panel) {
    Entity& tutorial = Kit::AddGroup(panel, "tutorial");
    Kit::AddHintLine(tutorial, kHintPlace, "Run on green, freeze on red!");
    // This place is for a joystick without a jump button beside it, so it has to agree with the
    // controls chosen in AddScreens.
    Kit::AddHand(RoundKit::AddClearOfBanners(tutorial), RoundKit::kLoneJoystickPlace, Kit::Gesture::Circle);
    return tutorial;
}

Entity& AddWarning(Entity& panel) {
    Entity& warning = Kit::AddGroup(panel, "warning");
    RoundKit::AddDangerGlow(warning);
    const Label& word = Kit::AddTag(warning, kWarningPlace, "FREEZE!");
    // AddTag returns the label inside the tag; the step up to its parent makes the whole tag beat
    // and not only the word.
    Kit::Pulse(*word.GetEntity().Parent(), 0.06f, 0.5f);
    warning.SetActive(false);
    return warning;
}

void AddInfoPanel(Entity& screen) {
    const Sprite green = Sprite::Load("sprites/green_light/go.svg"), red = Sprite::Load("sprites/green_light/stop.svg");
    Entity& panel = Kit::AddPanel(screen, "info panel");
    // The doll goes on after a win, but no longer concerns the player. After a loss her red light says why.
    Entity& signals = Kit::AddGroup(panel, "signals");
    // The lambda holds the group by reference, so it must not run once the group is gone.
    MiniGame::EventManager::OnGameWin.Subscribe(signals, [&signals] { signals.SetActive(false); });
    Entity& warning = AddWarning(signals);
    const Kit::ProgressBar timer = Kit::AddProgressRing(signals, kLightPlace);
    timer.root.SetName("light indicator");
    // The ring shows without its fill at first. The same fill goes to PanelInfo below as the
    // cooldown.
    timer.fill.SetEnabled(false);
    // The picture starts with the green sprite, and both sprites are passed on so that it can be
    // exchanged.
    panel.Add<PanelInfo>({.headsUp = RoundKit::AddHeadsUp(panel, true),
                          .tutorial = AddTutorial(panel),
                          .lightColor = Kit::AddPicture(timer.root, At::Fill(42), green),
                          .warning = warning,
                          .greenLight = green,
                          .redLight = red,
                          .greenLightCoolDown = timer.fill});
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    RoundKit::AddThirdPersonControls(screen, RoundKit::JumpButton::Without);
    AddShieldPanel(screen);
    AddInfoPanel(screen);
}

}
