/*
 * Lays out the round's interface: a control panel with one touch area for each step, and an info
 * panel beside it. Each touch area carries its own hint, and a press on it calls the matching
 * method of PanelControl, which also receives the areas themselves.
 */
#include "content/games/ddakji/Screens.h"

#include "content/round/ForceGauge.h"
#include "content/round/RoundScreen.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/ddakji/ForceBar.h"
#include "minigames/ddakji/PanelControl.h"
#include "minigames/ddakji/PanelInfo.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

// The three hints share this spot, so they would overlap if two touch areas were shown at once.
const Place kHintPlace = At::Bottom(0, 105);
/// Beside the tile, which it would hide on a short screen.
const Place kHandPlace = At::Bottom(230, 370);
const Place kForceBarPlace = At::Right(-120, -135);

void AddControls(Entity& screen) {
    Entity& panel = RoundKit::ShowOnlyInPlay(RoundKit::AddControlPanel(screen, "control panel"));

    PointerEvents& start = Kit::AddTouchArea(panel, "tap_to_start");
    Kit::AddHintLine(start.GetEntity(), kHintPlace, "Flip the red tile. Tap to play!");
    Kit::AddHand(start.GetEntity(), kHandPlace, Kit::Gesture::Tap);

    PointerEvents& aim = Kit::AddTouchArea(panel, "aim");
    Kit::AddHintLine(aim.GetEntity(), kHintPlace, "Stop the aim on the red tile!");

    PointerEvents& slap = Kit::AddTouchArea(panel, "slap");
    Kit::AddHintLine(slap.GetEntity(), kHintPlace, "Tap in the green to slap it!");

    // The force bar hangs under the slap area rather than the panel, so it comes and goes with
    // that step.
    auto& controls =
        panel.Add<PanelControl>({.tap2Play = start.GetEntity(),
                                 .step1 = aim.GetEntity(),
                                 .step2 = slap.GetEntity(),
                                 .forceBar = RoundKit::AddForceBar<ForceBar>(slap.GetEntity(), kForceBarPlace)});
    // The handlers are tied on last because they need the component, which in turn needs the three
    // areas to exist.
    start.onDown.Subscribe(&controls, &PanelControl::Tap2Play);
    aim.onDown.Subscribe(&controls, &PanelControl::Step1Tap);
    slap.onDown.Subscribe(&controls, &PanelControl::Step2Tap);
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    AddControls(screen);
    Entity& info = Kit::AddPanel(screen, "info panel");
    info.Add<PanelInfo>(RoundKit::AddHeadsUp(info, false));
}

}
