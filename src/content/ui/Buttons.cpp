/*
 * Builds buttons and switches from nested groups and shapes. The filled kinds go through
 * `AddBlank`, which stacks body, lip, face and gloss and leaves motion and colour to `ButtonBody`;
 * they differ in default size, outline and what is put on the face. Bare text and the switch start
 * from `AddTapArea` instead. Trim, icons and text are measured once, while building, so the place
 * must already give the final size.
 */
#include "content/ui/Buttons.h"

#include "content/ui/ButtonBody.h"
#include "content/ui/RoundSprites.h"

#include <array>

namespace Kit {

namespace {

enum class Outline { Boxy, Round };

/// Corners, lip and gloss grow with a button's shorter side, up to this.
constexpr float kLargestTrimSide = 190;

/// In the order of `ButtonStyle`.
constexpr std::array<ButtonBody::Colors, 6> kStyles{{
    {Palette::kGo, Color::Hex(0x258F3C)},
    {Palette::kVideo, Color::Hex(0x5B34BD)},
    {Palette::kCoin, Color::Hex(0xD9820F)},
    {Palette::kNeutral, Color::Hex(0x1A63C7)},
    {Palette::kDanger, Color::Hex(0xAD2231)},
    {Palette::kGrey, Color::Hex(0x726B87)},
}};

ButtonBody::Colors ColorsOf(ButtonStyle style) {
    // A style without a row makes `at` throw, so a new style needs its row at the same position.
    return kStyles.at(static_cast<std::size_t>(style));
}

void AddGloss(Entity& face, float radius, float side) {
    AddGroup(face, "gloss", At::Inside({.left = 6, .right = 6, .top = 6, .bottom = side * 0.2f}))
        .Add<Image>({.sprite = RoundGloss(), .borderScale = radius / (kDrawnRadius + 6)});
    const float corner = 11 + radius * 0.42f;
    AddPicture(face, At::TopLeft(corner + 4, -corner).Sized(side * 0.22f), Sprite::Load("sprites/shine.svg"),
               kWhite.WithAlpha(0.8f));
}

Button& AddBlank(Entity& parent, std::string name, const Place& place, ButtonStyle style,
                 Outline outline = Outline::Boxy) {
    Entity& root = AddGroup(parent, std::move(name), place);
    const Vec2 size = root.Get<RectTransform>().Size();
    const float side = std::min(size.x, size.y);
    const float trimSide = std::min(side, kLargestTrimSide);
    const float lipHeight = trimSide * 0.11f;
    // A boxy 520 by 160 button gets a lip of 17.6 and a radius of 48. A round one of 220 has its
    // trim capped at 190, so the lip is 20.9, the inset 10.45 on each side and the radius 99.55,
    // half of the 199.1 that is left both ways.
    const float radius = outline == Outline::Round ? (side - lipHeight) / 2 : trimSide * 0.3f;
    // The lip takes from the face's height, so a round face gives up as much of its width.
    const float inset = outline == Outline::Round ? lipHeight / 2 : 0;
    const ButtonBody::Colors colors = ColorsOf(style);

    AddShape(root, At::Inside({inset, inset, 20, -9}), Palette::kInk.WithAlpha(0.25f), radius);
    Entity& body = AddShape(root, At::Inside({.left = inset, .right = inset}), Palette::kInk, radius).GetEntity();
    // The lip hangs on the body and the face on the lip, so both follow when `ButtonBody` shrinks
    // the body; the face then gets its lost height back.
    Image& lip = AddShape(body, At::Fill(kLineWidth), colors.lip, radius - kLineWidth);
    Image& face = AddShape(lip.GetEntity(), At::Inside({.bottom = lipHeight}), colors.face, radius - kLineWidth);
    AddGloss(face.GetEntity(), radius - kLineWidth, trimSide);

    auto& button = root.Add<Button>();
    // The sink must stay below the lip's height, or the face would pass the lip's lower edge. With
    // a lip of 17.6 it is 14.08, which leaves 3.52 of lip in sight under a finger.
    root.Add<ButtonBody>({.body = body.Get<RectTransform>(),
                          .face = face,
                          .lip = lip,
                          .usual = colors,
                          .disabled = ColorsOf(ButtonStyle::Grey),
                          .sink = lipHeight * 0.8f});
    return button;
}

Button& WithIcon(Button& button, Icon icon, float share) {
    // The icon is sized by the whole button but hangs on the face, so it sinks too. A square
    // button of 136 gets an icon of about 84.
    AddIcon(FaceOf(button), At::Center().Sized(button.GetEntity().Get<RectTransform>().Height() * share), icon);
    return button;
}

}

Button& AddButton(Entity& parent, std::string name, const Place& place, const ButtonLook& look) {
    Button& button = AddBlank(parent, std::move(name), place.OrSized({520, 160}), look.style);
    // `Icon::None` cannot be told from an icon left unset, so a video button always carries some
    // icon.
    const Icon icon = look.icon == Icon::None && look.style == ButtonStyle::Video ? Icon::Video : look.icon;
    const float height = button.GetEntity().Get<RectTransform>().Height();
    AddIconText(FaceOf(button), At::Inside({.left = 26, .right = 26}), icon, look.text,
                kLabelText.Sized(height * 0.42f));
    return button;
}

Button& AddIconButton(Entity& parent, std::string name, const Place& place, Icon icon, ButtonStyle style) {
    return WithIcon(AddBlank(parent, std::move(name), place.OrSized(Vec2{136}), style), icon, 0.62f);
}

Button& AddRoundButton(Entity& parent, std::string name, const Place& place, Icon icon, ButtonStyle style) {
    return WithIcon(AddBlank(parent, std::move(name), place.OrSized(Vec2{220}), style, Outline::Round), icon, 0.56f);
}

Button& AddTileButton(Entity& parent, std::string name, const Place& place, ButtonStyle style) {
    return AddBlank(parent, std::move(name), place.OrSized({460, 520}), style);
}

Button& AddTextButton(Entity& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    Button& button = AddTapArea(parent, std::move(name), place.OrSized({460, 120}));
    const Label& label = AddText(button.GetEntity(), At::Fill(), std::move(text), style);
    // The label itself is the body here. With no face or lip, `ButtonBody` skips the colours and
    // only lowers the text and greys it, and `FaceOf` does not work on this button.
    button.GetEntity().Add<ButtonBody>({.body = label.GetRect(), .sink = 14});
    return button;
}

Label& CaptionOf(const Button& button) {
    return *Ref<Label>(button.GetEntity().FindInChildren<Label>());
}

Entity& FaceOf(const Button& button) {
    return button.GetEntity().Get<ButtonBody>().Face();
}

Button& AddTapArea(Entity& parent, std::string name, const Place& place) {
    return AddGroup(parent, std::move(name), place).Add<Button>();
}

PointerEvents& AddTouchArea(Entity& parent, std::string name, const Place& place) {
    return AddGroup(parent, std::move(name), place).Add<PointerEvents>();
}

Switch AddSwitch(Entity& parent, std::string name, const Place& place) {
    Button& button = AddTapArea(parent, std::move(name), place.OrSized({250, 120}));
    Entity& root = button.GetEntity();
    const Vec2 size = root.Get<RectTransform>().Size();
    // At 250 by 120 the travel is 65: the knob stands at 65 when on and at -65 when off. The words
    // sit at -48.75 and 48.75, each on the end that the knob leaves free in its state.
    const float travel = (size.x - size.y) / 2;

    Image& track = AddShape(root, At::Inside({.top = 12, .bottom = 12}), Palette::kInk, kFullyRound);
    // The darker lip colour fills the side and the face colour starts 10 lower, so the dark band
    // runs along the top and the track looks hollow, where a button looks raised.
    const auto addSide = [&](std::string word, ButtonStyle style, float x) -> Entity& {
        Entity& side = AddShape(track.GetEntity(), At::Fill(kLineWidth), ColorsOf(style).lip, kFullyRound).GetEntity();
        AddShape(side, At::Inside({.left = 2, .right = 2, .top = 10}), ColorsOf(style).face, kFullyRound);
        AddText(side, At::Center(x, -2).Sized(size.x * 0.42f, size.y), std::move(word), kSmallText);
        return side;
    };
    Entity& on = addSide("ON", ButtonStyle::Go, -travel * 0.75f);
    Entity& off = addSide("OFF", ButtonStyle::Grey, travel * 0.75f);
    // Both sides cover the whole track, so just one may be active at a time; this matches the
    // knob, which starts in its on position.
    off.SetActive(false);

    const Sprite knobOn = Sprite::Load("sprites/knob_on.svg");
    Image& knob = AddPicture(root, At::Center(travel, 0).Sized(size.y * 1.05f), knobOn);
    return {button, track, knob, on, off, knobOn, Sprite::Load("sprites/knob_off.svg"), {travel, -travel}};
}

}
