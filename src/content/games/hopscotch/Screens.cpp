/*
 * Builds the interface of the round: a control panel with the jump buttons, the X-ray and the tap
 * to start, and an info panel with the heads-up display. The buttons do nothing themselves; their
 * clicks are wired to the PanelControl on the control panel. The reminder listens on its own to
 * the tap and to the start of the game.
 */
#include "content/games/hopscotch/Screens.h"

#include "content/round/RoundScreen.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/hopscotch/PanelControl.h"
#include "minigames/hopscotch/PanelInfo.h"

namespace MiniGame::Hopscotch {
namespace {

// The inset is negated for the right button, since its x counts from the right edge. The height
// also places the question between the buttons, level with them.
constexpr float kButtonSize = 270, kButtonInset = 200, kButtonHeight = 190;
const Place kHintPlace = At::Center(0, -90);
const Place kReminderPlace = At::Bottom(0, 100).Sized(900, 120);
const Place kXRayPlace = At::BottomLeft(125, 560).Sized(160);

Button& AddJumpButton(Entity& parent, std::string name, const Place& place, Icon arrow) {
    return Kit::AddRoundButton(parent, std::move(name), place.Sized(kButtonSize), arrow);
}

Button& AddXRayButton(Entity& parent) {
    Button& button = Kit::AddRoundButton(parent, "x_ray", kXRayPlace, Icon::Eye, Kit::ButtonStyle::Coin);
    Kit::AddText(button.GetEntity(), At::Bottom(0, -14).Sized(200, 60), "X-ray", Kit::kSmallText);
    return button;
}

/// Shows from the tap until the round starts.
void AddReminder(Entity& panel, Button& tapToStart) {
    Entity& reminder = Kit::AddPlate(panel, kReminderPlace, Palette::kPaper, Kit::kFullyRound);
    Kit::AddText(reminder, At::Fill(20), "Remember the green panes!", Kit::kBodyText.Sized(60));
    Kit::Pulse(reminder, 0.03f).SetActive(false);
    // The reminder is inactive at first and owns this subscription, so it depends on clicks
    // reaching an inactive owner.
    tapToStart.onClick.Subscribe(reminder, [&reminder] { reminder.SetActive(true); });
    EventManager::OnGameStart.Subscribe(reminder, [&reminder] { reminder.SetActive(false); });
}

void AddControls(Entity& screen) {
    Entity& panel = RoundKit::AddControlPanel(screen, "control panel");
    // The buttons and the question share a group that is handed over as the content. The tap area
    // stays outside it, so that the control can show or hide one without the other.
    Entity& content = Kit::AddGroup(panel, "buttons");
    Button& left = AddJumpButton(content, "left", At::BottomLeft(kButtonInset, kButtonHeight), Icon::ArrowLeft);
    Button& right = AddJumpButton(content, "right", At::BottomRight(-kButtonInset, kButtonHeight), Icon::ArrowRight);
    Kit::AddText(content, At::Bottom(0, kButtonHeight).Sized(380, 80), "Left or right?");
    Button& xRay = AddXRayButton(content);
    Button& tap = Kit::AddTapArea(panel, "tap_to_start");
    Kit::AddHint(tap.GetEntity(), kHintPlace, "Tap to see the safe path!", Kit::Gesture::Tap);
    AddReminder(panel, tap);

    // Added once the buttons exist, because it takes the X-ray button and the tap area as it is
    // made.
    auto& control = panel.Add<PanelControl>({.content = content, .btXRay = xRay, .tapToStart = tap.GetEntity()});
    left.onClick.Subscribe(&control, &PanelControl::OnClickLeft);
    right.onClick.Subscribe(&control, &PanelControl::OnClickRight);
    xRay.onClick.Subscribe(&control, &PanelControl::OnClickXRay);
    tap.onClick.Subscribe(&control, &PanelControl::TapToStart);
}

}

void AddScreens(Entity& root) {
    Entity& screen = RoundKit::AddScreen(root);
    AddControls(screen);
    Entity& info = Kit::AddPanel(screen, "info panel");
    info.Add<PanelInfo>(RoundKit::AddHeadsUp(info, true));
}

}
