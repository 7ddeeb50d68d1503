/*
 * Builds widgets as small trees of entities. The builders come down to `AddGroup`, which turns a
 * `Place` into the `RectTransform` of a new child; the others put an image, a label or a model
 * view on such a group. Children added later lie on top, so the order of the calls within a
 * builder decides what covers what.
 */
#include "content/ui/Widgets.h"

#include "content/ui/IconRow.h"
#include "content/ui/RoundSprites.h"
#include "engine/ui/ModelView.h"

namespace {

constexpr float kFrameBorder = 52;
constexpr float kModelTilt = -8;

}

namespace Kit {

Entity& AddGroup(Entity& parent, std::string name, const Place& place) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(place.Layout()).GetEntity();
}

Image& AddPicture(Entity& parent, const Place& place, const Sprite& sprite, Color tint) {
    // `OrSized` alone would give the same place, but the test spares asking the sprite for its
    // size when the place already has one.
    return AddGroup(parent, "picture", place.size ? place : place.OrSized(sprite.Size()))
        .Add<Image>({.sprite = sprite, .color = tint, .keepAspect = true});
}

Image& AddIcon(Entity& parent, const Place& place, Icon icon, Color tint) {
    return AddPicture(parent, place.OrSized(Vec2{110}), SpriteOf(icon), tint);
}

Image& AddShape(Entity& parent, const Place& place, Color color, float radius) {
    // The sprite's corners are drawn with a radius of 60, so a radius of 36 scales the border by
    // 36 / 60 = 0.6.
    return AddGroup(parent, "shape", place)
        .Add<Image>({.sprite = RoundBox(), .color = color, .borderScale = radius / kDrawnRadius});
}

Entity& AddPlate(Entity& parent, const Place& place, Color color, float radius) {
    Entity& plate = AddShape(parent, place, Palette::kInk, radius).GetEntity();
    // The line is what shows of the ink shape around this smaller one. Taking the line's width off
    // the radius too keeps it even around the corners: 36 outside, 29 inside.
    AddShape(plate, At::Fill(kLineWidth), color, radius - kLineWidth);
    return plate;
}

Image& AddFramedPicture(Entity& parent, const Place& place, const Sprite& picture, Color frame) {
    Entity& root = AddGroup(parent, "framed picture", place.OrSized(Vec2{400}));
    // The frame is just wide enough to hide the picture's square corners.
    auto& image = AddGroup(root, "picture", At::Fill(18)).Add<Image>({.sprite = picture});
    AddGroup(root, "frame")
        .Add<Image>({.sprite = Sprite::Load("sprites/frame.svg").WithBorder(kFrameBorder), .color = frame});
    return image;
}

Entity& AddModelStand(Entity& parent, const Place& place, float scale) {
    Entity& view = AddGroup(parent, "model view", place).Add<ModelView>().GetEntity();
    // The tilt and the scale are on a child, so the view's own rectangle keeps the size and place
    // it was given.
    return view.AddChild("stand", {.euler = {kModelTilt, 0, 0}, .scale = Vec3{scale}});
}

Label& AddText(Entity& parent, const Place& place, std::string text, const TextStyle& style) {
    const auto* outer = parent.FindInParents<RectTransform>();
    // Measured once, as the text is added: a rectangle 800 wide gives 720. One without a width, or
    // none at all, gives 960.
    const float width = outer && outer->Width() > 0 ? outer->Width() * 0.9f : 960;
    return AddGroup(parent, "text", place.OrSized({width, style.size * 1.3f}))
        .Add<Label>({.text = std::move(text),
                     .size = style.size,
                     .color = style.color,
                     .outline = style.outline,
                     .shadow = 0.07f,
                     .align = style.align,
                     .wrap = style.wrap,
                     .fixedDigits = style.fixedDigits});
}

Label& AddIconText(Entity& parent, const Place& place, Icon icon, std::string text, const TextStyle& style) {
    Entity& row = AddGroup(parent, "icon and text", place.OrSized({500, 100}));
    // The label fills the row and is centred whatever the style says, so without an icon it needs
    // no `IconRow`.
    Label& label = AddText(row, At::Fill(), std::move(text), style.Aligned(TextAlign::Center));
    if (icon != Icon::None) {
        const Image& picture = AddIcon(row, At::Center().Sized(style.size * 1.4f), icon);
        row.Add<IconRow>({.icon = picture.GetRect(), .label = label, .gap = style.size * 0.25f});
    }
    return label;
}

}
