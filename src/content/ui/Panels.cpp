/*
 * Builds the layers of a screen, from canvas and safe area through panels and backdrops to cards,
 * ribbons and whole dialogs. `AddDialog` joins them: a panel with a dimmer, a fitted frame, a card
 * with its ribbon and an optional close button, and last the animator. The animators share states
 * named "Show", "Hide" and "Show_immediate" and run on real time. Showing and hiding is left to
 * the caller, who drives the returned animator.
 */
#include "content/ui/Panels.h"

#include "content/ui/Buttons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace Kit {

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.16f;
constexpr float kInstantSeconds = 0.001f;
/// More than any notch takes from the safe area.
constexpr float kBleed = 400;
/// What the ribbon and the close button take around a dialog's card.
constexpr Vec2 kDialogTrim{80, 140};

Animator& AddPanelAnimator(Entity& panel, AnimationClip& show, AnimationClip& hide) {
    // A panel from `AddPanel` has its group already; one made otherwise gets it here, since the
    // clips fade it.
    if (!panel.Find<CanvasGroup>()) {
        panel.Add<CanvasGroup>();
    }
    // The fade ends at 0.18 of the 0.3 seconds, so the end of a pop is seen at full opacity.
    show.Value<&CanvasGroup::SetAlpha>("", Keys({{0, 0}, {kShowSeconds * 0.6f, 1, Ease::OutQuad}}));
    hide.Value<&CanvasGroup::SetAlpha>("", Keys({{0, 1}, {kHideSeconds, 0, Ease::InQuad}}));
    const ClipPtr shown =
        AnimationClip("Show_immediate", kInstantSeconds).Value<&CanvasGroup::SetAlpha>("", Constant(1.0f)).Build();
    return panel.Add<Animator>({.states = {{"Show", show.Build()}, {"Hide", hide.Build()}, {"Show_immediate", shown}},
                                .transitions = {{.to = "Hide", .trigger = "Hide"}},
                                .timeBase = TimeBase::Real});
}

}

Place AboveBanner() {
    return At::Inside({.bottom = kBannerHeight});
}

Place AboveMediumRectangle() {
    // A floating rectangle has this share of the spare height beneath it. The gap also clears one with a header.
    constexpr float kShareBeneath = 0.15f;
    constexpr float kGap = 8;
    // The rectangle's top is at 0.15 of the spare height plus its own height, which equals 0.15 of
    // the full height plus 0.85 of its own. For a room 2000 tall and a rectangle of 600 both give
    // 810. The anchor below supplies the first part, whatever the screen's height, and this offset
    // the second.
    Place room = At::Inside({.bottom = kMediumRectangleHeight * (1 - kShareBeneath) + kGap});
    room.anchorMin.y = kShareBeneath;
    return room;
}

Entity& AddScreen(Entity& parent, int sortingOrder) {
    Entity& canvas = parent.AddChild("canvas").Add<Canvas>({.sortingOrder = sortingOrder}).GetEntity();
    // What is returned is the safe area, not the canvas, so children keep clear of notches.
    return canvas.AddChild("safe area").Add<SafeArea>().GetEntity();
}

Entity& AddPanel(Entity& screen, std::string name) {
    return AddGroup(screen, std::move(name)).Add<CanvasGroup>().GetEntity();
}

Image& AddDimmer(Entity& parent, float alpha) {
    // The negative margin reaches 400 past the parent on every side, so the dimmer also covers the
    // strips outside the safe area.
    return AddGroup(parent, "dimmer", At::Fill(-kBleed))
        .Add<Image>({.color = Palette::kInk.WithAlpha(alpha), .blocksTouches = true});
}

Image& AddBackdrop(Entity& parent, Color color) {
    auto& wall = AddGroup(parent, "backdrop", At::Fill(-kBleed)).Add<Image>({.color = color, .blocksTouches = true});
    AddPicture(wall.GetEntity(), At::Center().Sized(1080, 2520), Sprite::Load("sprites/wallpaper.svg"),
               kWhite.WithAlpha(0.13f));
    AddPicture(wall.GetEntity(), At::Center(0, 120).Sized(1500), Sprite::SoftDot(), kWhite.WithAlpha(0.4f));
    return wall;
}

Entity& AddCard(Entity& parent, const Place& place) {
    constexpr float kRadius = 76;
    constexpr float kRim = 30;
    Entity& card = AddGroup(parent, "card", place.OrSized({880, 900}));
    AddShape(card, At::Inside({.top = 40, .bottom = -18}), Palette::kInk.WithAlpha(0.3f), kRadius);
    Entity& rim = AddPlate(card, At::Fill(), Color::Hex(0x8A4F2B), kRadius);
    // The rim covers the whole card, so it alone keeps touches from reaching what lies behind.
    rim.Get<Image>().SetBlocksTouches(true);
    AddShape(rim, At::Inside({kLineWidth, kLineWidth, kLineWidth, kLineWidth + 14}), Color::Hex(0xD9964F),
             kRadius - kLineWidth);
    // Taking the inset off the radius, 76 - 30 = 46, keeps the inner corners in line with the
    // outer ones.
    Entity& paper =
        AddShape(rim, At::Inside({kRim, kRim, kRim, kRim + 12}), Palette::kPaperShade, kRadius - kRim).GetEntity();
    AddShape(paper, At::Inside({.top = 10}), Palette::kPaper, kRadius - kRim);
    return card;
}

Image& AddWell(Entity& parent, const Place& place) {
    Image& well = AddShape(parent, place, Color::Hex(0xDFC592));
    AddShape(well.GetEntity(), At::Inside({.top = 7}), Palette::kPaperShade);
    return well;
}

Label& AddRibbon(Entity& parent, const Place& place, std::string title, Color color) {
    constexpr float kDrawnHeight = 180;
    constexpr float kTail = 140;
    Entity& ribbon = AddGroup(parent, "ribbon", place.OrSized({820, kDrawnHeight}));
    // Insets, border and text follow the height alone: a ribbon 90 tall has a scale of 0.5 and
    // tails of 70. Extra width goes to the middle.
    const float scale = ribbon.Get<RectTransform>().Height() / kDrawnHeight;
    ribbon.Add<Image>({.sprite = Sprite::Load("sprites/ribbon.svg").WithBorder({.left = kTail, .right = kTail}),
                       .color = color,
                       .borderScale = scale});
    AddShape(ribbon, At::Inside({90 * scale, 90 * scale, 17 * scale, 118 * scale}), kWhite.WithAlpha(0.2f), 14 * scale);
    return AddText(ribbon, At::Inside({110 * scale, 110 * scale, 8 * scale, 54 * scale}), std::move(title),
                   kTitleText.Sized(80 * scale));
}

Animator& AddFadeAnimator(Entity& panel) {
    AnimationClip show("Show", kShowSeconds);
    AnimationClip hide("Hide", kHideSeconds);
    return AddPanelAnimator(panel, show, hide);
}

Animator& AddPopAnimator(Entity& panel, const Entity& body) {
    AnimationClip show("Show", kShowSeconds);
    AnimationClip hide("Hide", kHideSeconds);
    // The track holds the body's name, not a reference, so the body must have its own name by now.
    show.Scale(body.Name(), Keys({{0, 0.6f}, {kShowSeconds, 1, Ease::OutBack}}));
    hide.Scale(body.Name(), Keys({{0, 1}, {kHideSeconds, 0.75f, Ease::InBack}}));
    return AddPanelAnimator(panel, show, hide);
}

Dialog AddDialog(Entity& screen, std::string name, const DialogLook& look) {
    Entity& panel = AddPanel(screen, std::move(name));
    AddDimmer(panel);
    // A card of 820 by 700 gets a frame of 900 by 840. Placed 30 below the middle, it has 100 free
    // above for the ribbon and 40 beneath.
    Entity& frame = AddFitted(panel, look.room, look.size + kDialogTrim);
    Entity& card = AddCard(frame, At::Center(0, -30).Sized(look.size.x, look.size.y));

    const bool closable = !look.closeButton.empty();
    // With a close button the ribbon gives up 200 of the card's width instead of 80, to leave the
    // corner free.
    Label& title =
        AddRibbon(card, At::Top(0, -6).Sized(look.size.x - (closable ? 200.0f : 80.0f), 180), look.title, look.ribbon);
    Ref<Button> close;
    if (closable) {
        close =
            AddRoundButton(card, look.closeButton, At::TopRight(-28, -28).Sized(124), Icon::Close, ButtonStyle::Danger);
    }
    // `close` stays empty when the look names no close button, so check it before use.
    return {panel, card, title, close, AddPopAnimator(panel, card)};
}

Entity& AddFitted(Entity& parent, const Place& room, Vec2 size) {
    // The outer rect takes whatever room there is, while the inner one has the design size and is
    // marked to shrink. Children can thus be laid out in design units.
    RectTransform::Setup fitted = At::Center().Sized(size.x, size.y).Layout();
    fitted.shrinkToFit = true;
    return AddGroup(parent, "room", room).AddChild("fitted").Add<RectTransform>(fitted).GetEntity();
}

}
