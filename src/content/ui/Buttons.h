#pragma once

#include "content/ui/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace Kit {

enum class ButtonStyle { Go, Video, Coin, Neutral, Danger, Grey };

struct ButtonLook {
    std::string text;
    Icon icon = Icon::None;
    ButtonStyle style = ButtonStyle::Go;
};

/// A chunky button that sinks when pressed and is grey while not interactable (520 by 160). Text and icon are sized
/// by its height. The video style has the video icon unless given another. `name` is what tools know it by.
Button& AddButton(Entity& parent, std::string name, const Place& place, const ButtonLook& look);
/// A square one (136), or a round one (220).
Button& AddIconButton(Entity& parent, std::string name, const Place& place, Icon icon,
                      ButtonStyle style = ButtonStyle::Neutral);
Button& AddRoundButton(Entity& parent, std::string name, const Place& place, Icon icon,
                       ButtonStyle style = ButtonStyle::Neutral);
/// A button with nothing on it, for a tile (460 by 520). What goes under `FaceOf` sinks with it.
Button& AddTileButton(Entity& parent, std::string name, const Place& place, ButtonStyle style = ButtonStyle::Neutral);
/// Bare text, for the quiet way out, such as "No thanks" (460 by 120).
Button& AddTextButton(Entity& parent, std::string name, const Place& place, std::string text,
                      const TextStyle& style = kLabelText);

/// The parts of a button made here. They throw when it has no such part.
Label& CaptionOf(const Button& button);
Entity& FaceOf(const Button& button);

/// Invisible: one that is clicked, and one that is held or dragged.
Button& AddTapArea(Entity& parent, std::string name, const Place& place = At::Fill());
PointerEvents& AddTouchArea(Entity& parent, std::string name, const Place& place = At::Fill());

/// The pieces of a switch, shown on; whoever owns its value moves the knob and swaps the labels and sprites.
struct Switch {
    Button& button;
    Image& track;
    Image& knob;
    Entity& onLabel; ///< brings the green of the track with it
    Entity& offLabel;
    Sprite knobOn, knobOff;
    /// The knob's anchored x: when on, and when off.
    Vec2 knobPositions;
};
/// (250 by 120)
Switch AddSwitch(Entity& parent, std::string name, const Place& place);

}
