#pragma once

#include "content/ui/Kit.h"
#include "minigame/panels/PanelInfoBase.h"

class Joystick;

namespace RoundKit {

/// The top of the screen belongs to the heads-up bar and the pause button; under that, the right edge to the skip
/// button.
inline constexpr float kTopBarHeight = 190;

/// Whether a round's controls take touches while the revive countdown holds it paused. Locked ones step aside for
/// that long, out of the countdown's way.
enum class InCountdown { Locked, Usable };

/// The canvas of a round with its panel registry, beneath the scene's own panels. Answers its safe area.
Entity& AddScreen(Entity& root, InCountdown controls = InCountdown::Locked);

/// A panel whose bottom edge stays above the banners: for whatever has controls or text down there. Where the MREC
/// zone would lift any of it under the top bar or the skip button, the zone keeps shut.
Entity& AddControlPanel(Entity& screen, std::string name);
/// A control panel that steps aside for the revive's countdown as locked ones do, also on a screen whose controls stay
/// usable in it: for what tells nothing while time stands still.
Entity& AddHiddenInCountdown(Entity& screen, std::string name);

/// A group over `panel` that keeps above the banners and clear of the top bar, as a control panel does: for hints that
/// stand with the controls.
Entity& AddClearOfBanners(Entity& panel);

/// Fades a panel away when the round is over, and brings it back with a revive.
Entity& ShowOnlyInPlay(Entity& panel);

/// Red along the edges of `parent`.
Image& AddDangerGlow(Entity& parent);

/// The counters in the middle and at the left of the top bar. The controls keep out from under them.
Label& AddTopCounter(Entity& panel, Icon icon);
Label& AddLeftCounter(Entity& panel, Icon icon);

/// The clock in the middle of the top bar, and with `countPlayers` the players left at its left.
MiniGame::PanelInfoBase::Setup AddHeadsUp(Entity& panel, bool countPlayers);

/// Where the joystick stands: alone, or with a button for the other thumb at `kActionPlace`.
inline constexpr float kJoystickHeight = 290;
inline const Place kLoneJoystickPlace = At::Bottom(0, kJoystickHeight);
inline const Place kJoystickPlace = At::BottomLeft(290, kJoystickHeight);
inline const Place kActionPlace = At::BottomRight(-210, 260);
/// How far up the joystick's base reaches from where it stands, and from the bottom of its panel in those places.
inline constexpr float kJoystickRadius = 175, kJoystickTop = kJoystickHeight + kJoystickRadius;

/// The share of the screen's height that the controls of a control panel cover, from its bottom up to `top` above
/// the panel's bottom edge, over the small banner: for a camera that keeps the scene clear of them.
float ShareCoveredUpTo(float top);

/// The receiver "joystick", with the `PointerEvents` that the control panels need.
Joystick& AddJoystick(Entity& panel, const Place& place);

/// The receiver "jump". Listen to the touch, not the release: a jump cannot wait for the finger to lift.
PointerEvents& AddJumpButton(Entity& panel);

/// `OfTheGame` leaves room for one that is on another panel.
enum class JumpButton { Without, With, OfTheGame };

/// The panels of the two joystick players. Add them first: the camera drag covers the screen.
void AddTopDownControls(Entity& screen, JumpButton jump);
void AddThirdPersonControls(Entity& screen, JumpButton jump);

}
