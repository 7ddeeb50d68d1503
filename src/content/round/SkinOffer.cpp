/*
 * Builds the offer of skins on the win panel: one card for a skin to buy, one for a skin that
 * fills up with progress. `AddCard` makes both from the same parts and gives each its own
 * `SkinInfoUI`, and `UnlockSkinGroup` on the root holds the pair. `CardRow` centres whatever is
 * left when the first card is hidden. The root starts hidden and is returned with its two exits,
 * for the caller to wire.
 */
#include "content/round/SkinOffer.h"

#include "content/home/TopBar.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "content/ui/Rewards.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "minigame/results/SkinInfoUI.h"
#include "minigame/results/UnlockSkinGroup.h"
#include "services/ads/BannerSpace.h"

using Kit::ButtonStyle;
using MiniGame::SkinInfoUI;

namespace {

constexpr float kWidth = 1020;
constexpr float kTitleRow = 170, kButtonRow = 150;
// Two cards and the gap of 32 between them take 992 of the width of 1020.
constexpr Vec2 kCardSize{480, 580};
/// With less than this above the ads, the title is left out.
constexpr float kRoomForTitle = 950;

/// Keeps the cards side by side around the middle, or the only one in it.
class CardRow final : public Component {
    void OnLateFrame() override {
        // Relies on the order of the children: 0 is the card to buy, 1 the one with progress. The
        // second stands at 480 / 2 + 16 = 256, so when it is alone the row moves to -256 and the
        // card ends up in the middle.
        const bool both = GetEntity().Child(0).IsActive();
        GetEntity().SetLocalPosition(
            {both ? 0 : -GetEntity().Child(1).LocalPosition().x, GetEntity().LocalPosition().y, 0});
    }
};

// `side` is -1 for left and 1 for right. The two groups are given only for the progress card; the
// other leaves them empty.
SkinInfoUI& AddCard(Entity& row, float side, Ref<CanvasGroup> home = {}, Ref<CanvasGroup> noThanks = {}) {
    Entity& card = Kit::AddCard(row, At::Center(side * (kCardSize.x / 2 + 16), 0).Sized(kCardSize.x, kCardSize.y));
    const Place picture = At::Top(0, -208).Sized(290);
    Image& preview = Kit::AddPicture(card, picture, {});
    // Takes the same place as the picture, so that the dark fill lies exactly over it.
    Entity& cover = Kit::AddGroup(card, "cover", picture);
    auto& fill = cover.Add<Image>(
        {.color = Palette::kInk.WithAlpha(0.88f), .keepAspect = true, .fillMethod = FillMethod::FromTop});
    Label& percent =
        Kit::AddText(card, At::Top(130, -300).Sized(140, 80), "", Kit::kLabelText.Sized(66).Colored(Palette::kCoin));

    // Added after the picture, its cover and the percentage, so it hides the picture's area when
    // it is shown.
    Entity& ready = Kit::AddPlate(card, picture.Sized(380, 276), Color::Hex(0x7A45E0));
    Kit::AddShownSkin(ready, At::Center(0, -120), 130);
    Kit::AddSparkles(ready, At::Center().Sized(320, 220));

    Label& name =
        Kit::AddTag(card, At::Top(0, -14).Sized(400, 88), "", side < 0 ? Palette::kNeutral : Palette::kDanger);
    const Place action = At::Bottom(0, 138).Sized(380, 172);
    // Both buttons have the same place, so if both were active the video button would lie over
    // this one. The "0" is only a start, as `SkinInfoUI` gets the caption as its price text.
    Button& buy = Kit::AddButton(card, "buy", action, {"0", Icon::Coin, ButtonStyle::Coin});
    Button& get = Kit::AddButton(card, "unlock_video", action, {.text = "Get it", .style = ButtonStyle::Video});

    auto& rules = card.Add<SkinInfoUI>({.preview = preview,
                                        .btPurchase = buy,
                                        .btUnlock = get,
                                        .btnHome = home,
                                        .btnNothanks = noThanks,
                                        .priceTxt = Kit::CaptionOf(buy),
                                        .skinNameTxt = name,
                                        .progressTxt = percent,
                                        .fillProgress = fill,
                                        .panelUnlockedBuySkin = ready});
    buy.onClick.Subscribe(&rules, &SkinInfoUI::OnClickBuy);
    get.onClick.Subscribe(&rules, &SkinInfoUI::OnClickGet);
    return rules;
}

}

SkinOffer AddSkinOffer(Entity& winPanel) {
    // Decided once, when the offer is built. A canvas of 1400 with 500 reserved for ads leaves
    // 900, which is under 950, so there would be no title.
    const bool hasTitle = Canvas::Size().y - BannerSpace::Reserved(EStatusAds::BannerMRec) >= kRoomForTitle;
    Entity& root = Kit::AddAboveBanners(winPanel, EStatusAds::BannerMRec);
    root.SetActive(false);
    // The height is 170 + 40 + 580 + 150 = 940 with the title and 770 without it, so leaving it
    // out lets the cards be fitted at a larger scale where height is short.
    const Vec2 size{kWidth, (hasTitle ? kTitleRow : 0) + 40 + kCardSize.y + kButtonRow};
    Entity& show = Kit::AddFitted(root, At::Inside({.top = TopBar::kHeight - 20}), size);
    Kit::AddRays(show, At::Center().Sized(1900));
    if (hasTitle) {
        Kit::AddRibbon(show, At::Top(0, -80).Sized(760, 160), "Fresh feathers!");
    }
    // Its whole tap area stays above the ads' edge: a touch on the medium rectangle just under it would be the ad's.
    constexpr Vec2 kNoThanksSize{520, 174};
    Button& noThanks = Kit::AddTextButton(show, "no_thanks",
                                          At::Bottom(0, kNoThanksSize.y / 2).Sized(kNoThanksSize.x, kNoThanksSize.y),
                                          "No thanks", Kit::kLabelText.Sized(68));
    Button& home = Kit::AddIconButton(root, "home", TopBar::LeftButton(), Icon::Home);

    // The cards reach from 150 to 730 above the bottom. The tap area below goes up to 174, and the
    // row is added after it so that the cards lie on top in those 24 units.
    Entity& row = Kit::AddGroup(show, "cards", At::Bottom(0, kButtonRow + kCardSize.y / 2));
    // This card has to be added first, as `CardRow` tells the two apart by their order.
    SkinInfoUI& purchase = AddCard(row, -1);
    SkinInfoUI& progress =
        AddCard(row, 1, home.GetEntity().Add<CanvasGroup>(), noThanks.GetEntity().Add<CanvasGroup>());
    row.Add<CardRow>();
    root.Add<MiniGame::UnlockSkinGroup>({.purchaseSkin = purchase, .unlockSkin = progress});
    return {root, home, noThanks};
}
