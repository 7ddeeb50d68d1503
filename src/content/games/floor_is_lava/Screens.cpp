/*
 * Puts the controls and the information panel on one screen. Button events go to PanelControl,
 * which also gets the tutorial group, while PanelInfo gets the heads-up display and the finish
 * counter. The notice about lost places works by itself: it listens to the round's events and asks
 * the running controller for the state.
 */
#include "content/games/floor_is_lava/Screens.h"

#include "content/round/RoundScreen.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/PanelControl.h"
#include "minigames/floor_is_lava/PanelInfo.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

namespace MiniGame::TheFloorIsLava {
namespace {

const Place kSupportPlace = At::BottomRight(-150, 600).Sized(170);
const Place kHintPlace = At::Top(0, -270);
const Place kNoPlacesPlace = At::Anchor({0.5f, 0.3f}).Sized(640, 130);

Button& AddSupportButton(Entity& panel) {
    Button& button = Kit::AddRoundButton(panel, "support", kSupportPlace, Icon::Bridge, Kit::ButtonStyle::Go);
    Kit::AddText(button.GetEntity(), At::Bottom(0, -26).Sized(220, 56), "Bridges", Kit::kSmallText);
    return button;
}

Entity& AddTutorial(Entity& panel) {
    Entity& tutorial = Kit::AddGroup(panel, "tutorial");
    // The 3 is typed out here and has to agree with kPlaces in Game.cpp.
    Kit::AddHintLine(tutorial, kHintPlace, "Run, jump, finish in the top 3!");
    Kit::AddHand(tutorial, RoundKit::kJoystickPlace, Kit::Gesture::Circle);
    Kit::AddHand(tutorial, RoundKit::kActionPlace, Kit::Gesture::Tap);
    return tutorial;
}

void AddButtons(Entity& screen) {
    Entity& panel = RoundKit::ShowOnlyInPlay(RoundKit::AddControlPanel(screen, "lava controls"));
    PointerEvents& jump = RoundKit::AddJumpButton(panel);
    Button& support = AddSupportButton(panel);
    auto& control = panel.Add<PanelControl>({.supportBt = support, .tutorial = AddTutorial(panel)});
    // Jumping answers to the press itself, whereas the support button waits for a click.
    jump.onDown.Subscribe(control, [&control](const PointerEvent&) { control.OnClickJump(); });
    support.onClick.Subscribe(&control, &PanelControl::OnClickSupport);
}

/// Explains the one loss that happens out of sight.
void AddNoPlacesNotice(Entity& panel) {
    Entity& notice = Kit::AddGroup(panel, "no places");
    Kit::AddTag(notice, kNoPlacesPlace, "No places left!");
    // It starts hidden, and the handlers below switch it on and off.
    notice.SetActive(false);
    EventManager::OnGameLose.Subscribe(notice, [&notice] {
        // The controller is looked up when the event arrives, because BuildGame adds it after the
        // screens.
        const auto round = RunningGame<TheFloorIsLavaController>();
        // With 3 of 3 places taken and the human still alive, the notice appears. A human who was
        // eliminated fails the first test, so it stays hidden.
        notice.SetActive(round->Player()->IsAlive && round->TotalPlayerFinish() == round->LimitPlayerFinishChallenge());
    });
    EventManager::OnPlayerRevive.Subscribe(notice, [&notice] { notice.SetActive(false); });
}

void AddInfoPanel(Entity& screen) {
    Entity& panel = Kit::AddPanel(screen, "info panel");
    AddNoPlacesNotice(panel);
    panel.Add<PanelInfo>({.headsUp = RoundKit::AddHeadsUp(panel, false),
                          .playerFinishTxt = RoundKit::AddLeftCounter(panel, Icon::Flag)});
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    // OfTheGame is chosen because AddButtons supplies the jump button itself.
    RoundKit::AddTopDownControls(screen, RoundKit::JumpButton::OfTheGame);
    AddButtons(screen);
    AddInfoPanel(screen);
}

}
