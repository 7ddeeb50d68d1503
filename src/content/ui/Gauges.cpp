/*
 * Builds small readouts and marks on top of plates and shapes, mostly fully round ones. Inner
 * sizes are shares of the height that the place gives, read once while building. The functions for
 * counters and progress return references to the live parts, and the caller updates those
 * directly; nothing here watches a value.
 */
#include "content/ui/Gauges.h"

#include "content/ui/Flourishes.h"
#include "content/ui/RoundSprites.h"

namespace Kit {

namespace {

constexpr Color kTrough = Color::Hex(0x4D3B66);

}

Counter AddCounter(Entity& parent, const Place& place, Icon icon, std::string text) {
    Entity& root = AddPlate(parent, place.OrSized({300, 88}), kTrough, kFullyRound);
    root.SetName("counter");
    const float height = root.Get<RectTransform>().Height();
    // At the usual height of 88 the icon is about 116, so it stands out above and below the pill.
    Image& picture = AddIcon(root, At::Left(height * 0.36f, 2).Sized(height * 1.32f), icon);
    // Without an icon the picture is switched off but still made, so that `Counter::icon` always
    // refers to something. The text then starts at 28.16 instead of 92.4.
    picture.SetEnabled(icon != Icon::None);
    const float margin = height * 0.32f;
    Label& label = AddText(root, At::Inside({.left = icon == Icon::None ? margin : height * 1.05f, .right = margin}),
                           std::move(text), (icon == Icon::Clock ? kNumberText : kLabelText).Sized(height * 0.62f));
    return {root, picture, label};
}

ProgressBar AddProgressBar(Entity& parent, const Place& place, Color color, FillMethod method) {
    Entity& root = AddPlate(parent, place.OrSized({700, 64}), kTrough, kFullyRound);
    root.SetName("progress bar");
    // The fill is stretched over the whole trough and its fill amount decides how much is drawn,
    // so progress never changes its rect.
    auto& fill =
        AddGroup(root, "fill", At::Fill(kLineWidth))
            .Add<Image>({.sprite = RoundBox(), .color = color, .borderScale = kFullyRound, .fillMethod = method});
    AddGroup(root, "gloss", At::Fill(kLineWidth + 4)).Add<Image>({.sprite = RoundGloss(), .borderScale = kFullyRound});
    return {root, fill};
}

ProgressBar AddProgressRing(Entity& parent, const Place& place, Color color) {
    Entity& root = AddShape(parent, place.OrSized(Vec2{300}), Palette::kInk, kFullyRound).GetEntity();
    root.SetName("progress ring");
    const Sprite ring = Sprite::Load("sprites/ring.svg");
    AddPicture(root, At::Fill(kLineWidth), ring, kTrough);
    return {root, AddGroup(root, "fill", At::Fill(kLineWidth))
                      .Add<Image>({.sprite = ring, .color = color, .fillMethod = FillMethod::Clockwise})};
}

Label& AddTag(Entity& parent, const Place& place, std::string text, Color color) {
    Entity& pill = AddPlate(parent, place.OrSized({170, 68}), color, kFullyRound);
    const float height = pill.Get<RectTransform>().Height();
    return AddText(pill, At::Inside({.left = height * 0.3f, .right = height * 0.3f, .bottom = 3}), std::move(text),
                   kSmallText.Sized(height * 0.56f));
}

Entity& AddVideoBadge(Entity& parent, const Place& place) {
    Entity& badge = AddPlate(parent, place.OrSized(Vec2{96}), Palette::kVideo, kFullyRound);
    badge.SetName("video badge");
    AddIcon(badge, At::Fill(badge.Get<RectTransform>().Height() * 0.19f), Icon::Video);
    return badge;
}

Entity& AddNotificationDot(Entity& parent, const Place& place) {
    Entity& dot = AddPlate(parent, place.OrSized(Vec2{64}), Palette::kDanger, kFullyRound);
    dot.SetName("notification dot");
    // The bar of the "!" spans -5.5 to 17.5 and its dot -18 to -8, which leaves a gap of 2.5.
    AddShape(dot, At::Center(0, 6).Sized(10, 23), kWhite, kFullyRound);
    AddShape(dot, At::Center(0, -13).Sized(10), kWhite, kFullyRound);
    return Pulse(dot, 0.12f, 0.8f);
}

}
