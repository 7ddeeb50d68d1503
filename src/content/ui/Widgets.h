#pragma once

#include "content/ui/Icon.h"
#include "content/ui/Palette.h"
#include "content/ui/Place.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// Builders of the game's widgets. Each adds a child to `parent`, on top of its earlier children. Sizes in brackets
/// are the usual ones, for a `Place` that has none.
namespace Kit {

/// The width of the ink line around things.
inline constexpr float kLineWidth = 7;

/// An empty rectangle (0 by 0).
Entity& AddGroup(Entity& parent, std::string name, const Place& place = At::Fill());

/// Fitted inside its place (the sprite's own size; 110 for an icon).
Image& AddPicture(Entity& parent, const Place& place, const Sprite& sprite, Color tint = kWhite);
Image& AddIcon(Entity& parent, const Place& place, Icon icon, Color tint = kWhite);

/// A flat rounded rectangle. A radius too large for it gives a pill or a disc.
Image& AddShape(Entity& parent, const Place& place, Color color, float radius = 36);
inline constexpr float kFullyRound = 1000;
/// A shape with an ink line around it. Answers the entity that holds both.
Entity& AddPlate(Entity& parent, const Place& place, Color color, float radius = 36);

/// A picture in a rounded frame (400 by 400). Answers the picture, which is stretched; its parent holds both.
Image& AddFramedPicture(Entity& parent, const Place& place, const Sprite& picture = {}, Color frame = kWhite);

/// Answers the entity to put 3D models under, at the middle of the place, one of their units being `scale` canvas
/// units. They are seen slightly from above, and face the player when turned 180 degrees.
Entity& AddModelStand(Entity& parent, const Place& place, float scale);

struct TextStyle {
    float size = 56;
    Color color = kWhite;
    Color outline = Palette::kInk;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool fixedDigits = false;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline, align, wrap, fixedDigits}; }
    constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline, align, wrap, fixedDigits}; }
    constexpr TextStyle Aligned(TextAlign side) const { return {size, color, outline, side, wrap, fixedDigits}; }
};

/// White with an ink outline, for any background.
inline constexpr TextStyle kHugeText{.size = 170};
inline constexpr TextStyle kTitleText{.size = 92};
inline constexpr TextStyle kLabelText{.size = 58};
inline constexpr TextStyle kSmallText{.size = 42};
inline constexpr TextStyle kNumberText{.size = 58, .fixedDigits = true};
/// Ink, for paper. It wraps, when its place is tall enough for more lines.
inline constexpr TextStyle kBodyText{.size = 52, .color = Palette::kInk, .outline = kClear, .wrap = true};

/// It shrinks to fit its place (one line, nearly as wide as the parent).
Label& AddText(Entity& parent, const Place& place, std::string text, const TextStyle& style = kLabelText);
/// An icon and a text, centred together whatever the text becomes (500 by 100). Either may be missing.
Label& AddIconText(Entity& parent, const Place& place, Icon icon, std::string text,
                   const TextStyle& style = kLabelText);

}
