/*
 * Builds the controls for balancing and connects them to PanelControl. The panel holds a gauge
 * with two side buttons, and a tap area that shows a second gauge as a demonstration. Touches go
 * from the buttons to PanelControl, which is handed the real needle, the limits of its angle and
 * the highlights. The widgets have to exist first, since it takes references to them.
 */
#include "content/games/balance/Screens.h"

#include "content/round/RoundScreen.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/balance/PanelControl.h"

namespace MiniGame::Balance {
namespace {

/// Where the red ends of the dial's picture are.
constexpr float kDialAngle = 70;
constexpr float kButtonSize = 230, kButtonInset = 155, kButtonHeight = 175;
/// Between the thumbs, where it hides nothing of the way ahead.
const Place kGaugePlace = At::Bottom(0, 250);
constexpr float kGaugeScale = 0.82f;
constexpr float kSampleSway = 24, kSamplePeriod = 2.4f;

/// Answers the needle.
Entity& AddGauge(Entity& parent) {
    Entity& hub = Kit::AddGroup(parent, "gauge", kGaugePlace);
    hub.SetLocalScale(kGaugeScale);
    Kit::AddPicture(hub, At::Center(0, 125).Sized(640, 380), Sprite::Load("sprites/balance/dial.svg"));
    // This group is the pivot. The picture is 310 high and centred 115 above it, so it spans from
    // 40 below to 270 above, and turning the group swings the needle about the chicken's head.
    Entity& needle = Kit::AddGroup(hub, "needle", At::Center());
    Kit::AddPicture(needle, At::Center(0, 115).Sized(80, 310), Sprite::Load("sprites/balance/needle.svg"));
    Kit::AddIcon(needle, At::Center().Sized(130), Icon::Chicken);
    return needle;
}

struct SideButton {
    PointerEvents& touches;
    Entity& flash;
};

SideButton AddSideButton(Entity& parent, std::string name, const Place& place, Icon icon) {
    // At 280 against the button's 230, it shows as a rim 25 wide all round. It starts inactive,
    // and PanelControl gets it as the highlight of its side.
    Entity& flash = Kit::AddShape(parent, place.Sized(kButtonSize + 50), Palette::kCoin, Kit::kFullyRound).GetEntity();
    flash.SetActive(false);
    Button& button = Kit::AddRoundButton(parent, std::move(name), place.Sized(kButtonSize), icon);
    return {button.GetEntity().Add<PointerEvents>(), flash};
}

/// It shows a gauge at work, as there is no time to study the real one.
Button& AddTapToStart(Entity& panel) {
    Button& start = Kit::AddTapArea(panel, "tap_to_start");
    // This needle belongs to a gauge of its own and merely sways; PanelControl never gets it, so
    // the demonstration can't disturb the real reading.
    Kit::Sway(AddGauge(start.GetEntity()), kSampleSway, kSamplePeriod);
    Kit::AddHintLine(start.GetEntity(), At::Bottom(0, 110), "Tap to walk. Stay in the green!");
    Kit::AddHand(start.GetEntity(), At::Bottom(320, 370), Kit::Gesture::Tap);
    return start;
}

}

void AddScreens(Entity& root) {
    Entity& panel = RoundKit::ShowOnlyInPlay(RoundKit::AddControlPanel(RoundKit::AddScreen(root), "control panel"));

    Entity& controls = Kit::AddGroup(panel, "controls");
    Entity& needle = AddGauge(controls);
    const SideButton left =
        AddSideButton(controls, "left", At::BottomLeft(kButtonInset, kButtonHeight), Icon::ArrowLeft);
    const SideButton right =
        AddSideButton(controls, "right", At::BottomRight(-kButtonInset, kButtonHeight), Icon::ArrowRight);

    Button& start = AddTapToStart(panel);

    // The left limit is positive and the right one negative, because a positive turn about z is
    // anticlockwise and tips the needle to the left.
    auto& rules = panel.Add<PanelControl>({.tap2Start = start.GetEntity(),
                                           .balanceUI = controls,
                                           .limitAngleL = kDialAngle,
                                           .limitAngleR = -kDialAngle,
                                           .balance = needle,
                                           .leftBtHightlight = left.flash,
                                           .rightBtHightlight = right.flash});
    start.onClick.Subscribe(&rules, &PanelControl::Tap2Start);
    // The side buttons answer to the press and not to a completed click, as keeping the balance
    // can't wait for the finger to lift.
    left.touches.onDown.Subscribe(&rules, &PanelControl::TapLeft);
    right.touches.onDown.Subscribe(&rules, &PanelControl::TapRight);
}

}
