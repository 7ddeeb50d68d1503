#pragma once

#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Kit {

/// The screen is 432 dp wide. It is from 1440 (3:4) to 2520 (9:21) canvas units tall, and 1920 at 9:16.
inline constexpr float kUnitsPerDp = 2.5f;
/// The ads' own heights. A medium rectangle covers more than that: it has a header, or floats above the banner.
inline constexpr float kBannerHeight = 60 * kUnitsPerDp;
inline constexpr float kMediumRectangleHeight = 250 * kUnitsPerDp;

/// What the ads leave of a screen; controls and text stay inside: `AddGroup(panel, "content", AboveBanner())`.
Place AboveBanner();
/// Under every layout with a medium rectangle. 685 units tall at 3:4 and 1093 at 9:16; see `AddFitted`.
Place AboveMediumRectangle();

/// Only canvases of a higher order take touches while `BlockUIRaycast` holds.
inline constexpr int kTouchBlockerOrder = 100;

/// Adds a canvas, and answers its safe area.
Entity& AddScreen(Entity& parent, int sortingOrder = 0);
/// The root of a panel: it covers its parent and has a `CanvasGroup`.
Entity& AddPanel(Entity& screen, std::string name);

/// Both cover the whole screen, beyond the safe area too, and block touches. One darkens what is behind; the other
/// hides it behind a glowing, patterned wall.
Image& AddDimmer(Entity& parent, float alpha = 0.72f);
Image& AddBackdrop(Entity& parent, Color color = Palette::kSkyTop);

/// Paper in a wooden rim, named "card" (880 by 900). Keep its content 60 from the edges.
Entity& AddCard(Entity& parent, const Place& place);
/// A sunken patch on a card, behind a row or a picture.
Image& AddWell(Entity& parent, const Place& place);
/// A title on a ribbon (820 by 180). Answers the title; its parent is the ribbon.
Label& AddRibbon(Entity& parent, const Place& place, std::string title, Color color = Palette::kDanger);

/// A panel's animator, on real time. It enters at "Show", goes to "Hide" on that trigger, and has a state
/// "Show_immediate". The panel fades; with the second, `body` (named like nothing else under it) also pops.
Animator& AddFadeAnimator(Entity& panel);
Animator& AddPopAnimator(Entity& panel, const Entity& body);

struct DialogLook {
    std::string title;
    Vec2 size{880, 900};
    Color ribbon = Palette::kDanger;
    /// The name of the button on its corner; empty for none.
    std::string closeButton = "close";
    /// The card is centred in this, and shrinks when it is too small.
    Place room = AboveBanner();
};
struct Dialog {
    Entity& panel;
    /// The ribbon covers its top 90 units.
    Entity& card;
    Label& title;
    Ref<Button> close;
    Animator& animator;
};
/// A whole panel: dimmer, card, ribbon, close button and pop animator. It starts active.
Dialog AddDialog(Entity& screen, std::string name, const DialogLook& look);

/// A rectangle of a fixed size in the middle of `room`, scaled down when it would not fit. For a layout that must
/// hold on short screens.
Entity& AddFitted(Entity& parent, const Place& room, Vec2 size);

}
