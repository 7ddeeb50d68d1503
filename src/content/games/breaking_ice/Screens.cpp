/*
 * Builds the round's screen: the joystick without a jump button, the control panel, and an info
 * panel that receives the heads-up display and the tutorial.
 */
#include "content/games/breaking_ice/Screens.h"

#include "content/round/RoundScreen.h"
#include "minigames/breaking_ice/PanelControl.h"
#include "minigames/breaking_ice/PanelInfo.h"

namespace MiniGame::BreakingIce {

namespace {

// Measured from the joystick's top, so the hint moves along if that changes.
const Place kHintPlace = At::Bottom(0, RoundKit::kJoystickTop + 80);

Entity& AddTutorial(Entity& panel) {
    Entity& tutorial = Kit::AddGroup(panel, "tutorial");
    Kit::AddHintLine(tutorial, kHintPlace, "Keep off the cracking ice!");
    Kit::AddHand(tutorial, RoundKit::kLoneJoystickPlace, Kit::Gesture::Circle);
    return tutorial;
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    RoundKit::AddTopDownControls(screen, RoundKit::JumpButton::Without);
    Kit::AddPanel(screen, "control panel").Add<PanelControl>();

    Entity& info = Kit::AddPanel(screen, "info panel");
    info.Add<PanelInfo>({
        .headsUp = RoundKit::AddHeadsUp(info, true),
        .tutorialTxt = AddTutorial(RoundKit::AddClearOfBanners(info)),
    });
}

}
