/*
 * Builds the dialog for a lack of coins: a coin with its share and a Play button above, and a
 * lower row that holds either advice or a native ad. Replaces makes those two take turns, driven
 * by whether the ad slot is active. PopupNoMoney gets the coin's overlay, the label and the slot,
 * and the clicks of both buttons.
 */
#include "content/home/NoMoneyPopup.h"

#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "home/PopupNoMoney.h"

using Home::PopupNoMoney;

namespace {

/// Small enough for what the ads leave of the shortest screen.
constexpr Vec2 kCardSize{960, 570};
constexpr float kTopRow = -175;

/// Hides another entity while its own is active.
class Replaces final : public Component {
public:
    explicit Replaces(Ref<Entity> other) : _other(other) {}

private:
    void OnEnable() override { _other->SetActive(false); }
    void OnDisable() override { _other->SetActive(true); }

    Ref<Entity> _other;
};

// Shared by the advice and the ad, so that one takes exactly the place of the other. The row spans
// 55 to 295 from the bottom of the card, which leaves 20 below the coin, whose lower edge is at
// 570 - 255 = 315.
Place BottomRow() {
    return At::Bottom(0, 175).Sized(860, 240);
}

Entity& AddAdvice(Entity& card) {
    Entity& well = Kit::AddWell(card, BottomRow()).GetEntity();
    Kit::Sway(Kit::AddIcon(well, At::Left(130).Sized(170), Icon::Trophy).GetEntity());
    Kit::AddText(well, At::Inside({.left = 250, .right = 30}), "Win games to earn the rest!", Kit::kBodyText.Sized(62));
    return well;
}

}

PopupNoMoney& AddNoMoneyPopup(Entity& screens) {
    const Kit::Dialog dialog =
        Kit::AddDialog(screens, "no money popup",
                       {.title = "Not enough coins", .size = kCardSize, .room = Kit::AboveMediumRectangle()});
    dialog.panel.SetActive(false);

    Entity& coin = Kit::AddIcon(dialog.card, At::TopLeft(140, kTopRow).Sized(160), Icon::Coin).GetEntity();
    // The same sprite in a dark tint lies over the coin and fills from the top, so the bright part
    // left uncovered is the lower one.
    auto& missing = Kit::AddGroup(coin, "missing")
                        .Add<Image>({.sprite = SpriteOf(Icon::Coin),
                                     .color = Color::Hex(0x5B5A9A, 0.9f),
                                     .fillMethod = FillMethod::FromTop});
    Label& share = Kit::AddText(dialog.card, At::TopLeft(335, kTopRow).Sized(210, 120), "",
                                Kit::kTitleText.Colored(Palette::kCoin));
    Button& play =
        Kit::AddButton(dialog.card, "quick_play", At::TopRight(-275, kTopRow).Sized(440, 145), {"Play", Icon::Play});
    Entity& advice = AddAdvice(dialog.card);
    Entity& native = Kit::AddNativeAdSlot(dialog.card, BottomRow());
    native.Add<Replaces>(advice);

    auto& popup = dialog.panel.Add<PopupNoMoney>({.coinFill = missing, .coinFillTmp = share, .native = native});
    play.onClick.Subscribe(&popup, &PopupNoMoney::OnClickPlay);
    dialog.close->onClick.Subscribe(&popup, &PopupNoMoney::OnClickClose);
    return popup;
}
