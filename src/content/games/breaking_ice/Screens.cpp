#include "content/games/breaking_ice/Screens.h"

#include "content/round/RoundScreen.h"
#include "minigames/breaking_ice/PanelControl.h"
#include "minigames/breaking_ice/PanelInfo.h"

namespace MiniGame::BreakingIce {

namespace {

/// Under the joystick, which puts the hand on its knob.
const Place kHintPlace = At::Bottom(0, 56).Sized(1000, 100);

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    RoundKit::AddTopDownControls(screen, RoundKit::JumpButton::Without);
    Kit::AddPanel(screen, "control panel").Add<PanelControl>();

    Entity& info = RoundKit::AddControlPanel(screen, "info panel");
    info.Add<PanelInfo>({
        .headsUp = RoundKit::AddHeadsUp(info, true),
        .tutorialTxt = Kit::AddHint(info, kHintPlace, "Keep off the cracking ice!", Kit::Gesture::Circle),
    });
}

}
