#pragma once

#include "content/ui/Widgets.h"

namespace Kit {

struct Counter {
    Entity& root;
    Image& icon;
    Label& label;
};
/// A number in a dark pill, with an icon over its left end (300 by 88). A clock's digits keep one width.
Counter AddCounter(Entity& parent, const Place& place, Icon icon, std::string text = "0");

struct ProgressBar {
    Entity& root;
    /// Starts full: set its fill amount.
    Image& fill;
};
/// (700 by 64)
ProgressBar AddProgressBar(Entity& parent, const Place& place, Color color = Palette::kGo,
                           FillMethod method = FillMethod::FromLeft);
/// A ring that fills clockwise, with a dark middle for a number (300).
ProgressBar AddProgressRing(Entity& parent, const Place& place, Color color = Palette::kCoin);

/// A short word on a coloured pill, such as "NEW" (170 by 68). Answers the word; its parent is the pill.
Label& AddTag(Entity& parent, const Place& place, std::string text, Color color = Palette::kDanger);
/// Marks what costs a video (96).
Entity& AddVideoBadge(Entity& parent, const Place& place = At::TopRight(-16, -12));
/// A pulsing red "!" (64).
Entity& AddNotificationDot(Entity& parent, const Place& place = At::TopRight(-12, -12));

}
