/*
 * Turns an icon into its sprite by using the enum's value as an index into a table of file names.
 */
#include "content/ui/Icon.h"

#include <fmt/core.h>

#include <array>

namespace {

/// In the order of `Icon`, after `None`.
constexpr std::array kFiles{
    "play",        "pause",      "home",      "gear",          "close",         "check",      "arrow_left",
    "arrow_right", "arrow_down", "sound",     "music",         "vibration",     "retry",      "jump",
    "video",       "coin",       "coins",     "shop",          "games",         "lock",       "clock",
    "chicken",     "trophy",     "crown",     "broken_egg",    "star",          "star_empty", "wifi_off",
    "shield",      "eye",        "lightning", "energy_drink",  "hand",          "gift",       "flag",
    "target",      "question",   "sparkle",   "joystick_base", "joystick_knob", "bridge",
};
// Catches a missing or extra name, but not two in the wrong order.
static_assert(kFiles.size() + 1 == static_cast<std::size_t>(Icon::Count));

}

Sprite SpriteOf(Icon icon) {
    if (icon == Icon::None) {
        return {};
    }
    // `Play` is 1 and so reads entry 0, "sprites/play.svg"; `Count` is past the end and makes `at`
    // throw.
    return Sprite::Load(fmt::format("sprites/{}.svg", kFiles.at(static_cast<std::size_t>(icon) - 1)));
}
