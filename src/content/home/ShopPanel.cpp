/*
 * Builds the shop screen: a market stall, a snapping list of skin tiles, and a row of buttons
 * along the bottom. The views are made first, then handed by reference to one PanelShop, and the
 * clicks are subscribed last because they need that component. The stall and the list share the
 * same room between the top bar and the button row, which keeps them lined up. The grey buy button
 * alone bypasses the shop's own methods and opens the popup.
 */
#include "content/home/ShopPanel.h"

#include "content/home/Awning.h"
#include "content/home/NoMoneyPopup.h"
#include "content/home/SkinTile.h"
#include "content/home/TopBar.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Rewards.h"
#include "engine/ui/SnapList.h"
#include "foundation/data/SkinInfo.h"
#include "foundation/ui/UIHelper.h"
#include "home/PanelShop.h"
#include "home/PopupNoMoney.h"
#include "home/SkinItemUI.h"
#include "services/ads/Advertising.h"

using namespace Home;
using Kit::ButtonStyle;

namespace {

constexpr Color kWall = Color::Hex(0x22B5C4);
constexpr Color kCounterTop = Color::Hex(0xE3A862);
constexpr float kRowY = 86, kRowHeight = 140;
constexpr float kPlankHeight = 190;

// The bottom inset is 86 + 70 = 156, the upper edge of the button row. The top inset is 140, or 0
// on a cramped screen, where AddShopPanel leaves out the awning and the title.
Place ShelfRoom() {
    return At::Inside({.top = TopBar::IsCramped() ? 0 : TopBar::kHeight - 30, .bottom = kRowY + kRowHeight / 2});
}

/// The tiles are smaller on a shorter screen, and stand closer.
float Pitch() {
    // A height of 1000 gives 400. Below 800 the pitch stays at 320, and above 1275 at 510.
    return std::clamp(TopBar::HeightAboveAds() * 0.4f, 320.0f, 510.0f);
}

Place InRow(float x, float width) {
    return At::Bottom(x, kRowY).Sized(width, kRowHeight);
}

/// The light and the counter are fitted like the tiles, so that the skins stand on it on any screen.
void AddStall(Entity& area) {
    constexpr float kWide = 3200, kDeep = 2600, kTopDepth = 190;
    Entity& stall = Kit::AddFitted(area, ShelfRoom(), kSkinTileSize);
    Kit::AddRays(stall, At::Center(0, 20).Sized(1500), kWhite.WithAlpha(0.5f));
    // The centre is at -1520 and the height 2600, so the upper edge is at -220. That is 40 above
    // the skins' feet, which puts them on the counter's surface and not on its rim.
    Entity& counter =
        Kit::AddPlate(stall, At::Center(0, kSkinTileFeet + 40 - kDeep / 2).Sized(kWide, kDeep), Palette::kWood);
    // The first seam lies just under the counter top, which is 190 deep.
    for (float y = -kTopDepth; y > -kDeep; y -= kPlankHeight) {
        Kit::AddShape(counter, At::Top(0, y - 8).Sized(kWide, 12), Palette::kWood.Shaded(0.75f), 4);
    }
    Kit::AddPlate(counter, At::Top(0, -kTopDepth / 2).Sized(kWide, kTopDepth), kCounterTop);
}

// Takes the same place and size as the equip button, so the two must not show together.
Entity& AddWornMark(Entity& area) {
    Entity& mark = Kit::AddShape(area, InRow(0, 520), Palette::kInk.WithAlpha(0.55f), Kit::kFullyRound).GetEntity();
    Kit::AddIconText(mark, At::Fill(), Icon::Check, "Equipped");
    return mark;
}

}

void AddShopPanel(Entity& screens) {
    Entity& panel = Kit::AddPanel(screens, "shop panel");
    panel.SetActive(false);
    Kit::AddBackdrop(panel, kWall);
    Entity& area = Kit::AddAboveBanners(panel, EStatusAds::BannerMRec);
    AddStall(area);
    if (!TopBar::IsCramped()) {
        AddAwning(area, Palette::kDanger);
        Kit::AddRibbon(area, TopBar::Title(440), "Shop", Palette::kVideo);
    }
    Entity& shelf = Kit::AddGroup(area, "skin list", ShelfRoom());

    Kit::AddCoinBoard(area, TopBar::Coins());
    Button& close = Kit::AddIconButton(area, "close", TopBar::RightButton(), Icon::Close, ButtonStyle::Danger);

    Button& previous = Kit::AddIconButton(area, "prev_skin", InRow(-452, kRowHeight), Icon::ArrowLeft);
    Button& next = Kit::AddIconButton(area, "next_skin", InRow(452, kRowHeight), Icon::ArrowRight);
    Entity& purchase = Kit::AddGroup(area, "purchase");
    Button& buy = Kit::AddButton(purchase, "buy", InRow(-183, 350), {"0", Icon::Coin});
    // Lies exactly over the other buy button and shares its name. Both captions go to the shop as
    // price labels, so the "0" is a placeholder in both.
    Button& buyGrey = Kit::AddButton(purchase, "buy", InRow(-183, 350), {"0", Icon::Coin, ButtonStyle::Grey});
    Button& video =
        Kit::AddButton(purchase, "unlock_video", InRow(183, 350), {.text = "Free", .style = ButtonStyle::Video});
    Button& equip = Kit::AddButton(area, "equip", InRow(0, 520), {"Equip"});

    Kit::AddFadeAnimator(panel);
    auto& shop = panel.Add<PanelShop>({
        .scrollSnap = shelf.Add<SnapList>({.pitch = Pitch(), .previous = previous, .next = next}),
        .skinItemPrefab = BuildSkinTile,
        .buttonsPurchase = purchase,
        .buttonEquip = equip.GetEntity(),
        .buttonEquiped = AddWornMark(area),
        .buttonBuy = buy.GetEntity(),
        .buttonBuyGray = buyGrey.GetEntity(),
        .allPriceTmp = {Kit::CaptionOf(buy), Kit::CaptionOf(buyGrey)},
        .buttonNextItem = next.GetEntity(),
        .buttonPrevItem = previous.GetEntity(),
        .iconAds = Kit::FaceOf(video).FindChild("icon and text"),
    });
    close.onClick.Subscribe(&shop, &PanelShop::OnClickClose);
    previous.onClick.Subscribe(&shop, &PanelShop::OnClickSwitchSkin);
    next.onClick.Subscribe(&shop, &PanelShop::OnClickSwitchSkin);
    buy.onClick.Subscribe(&shop, &PanelShop::OnClickBuySkin);
    video.onClick.Subscribe(&shop, &PanelShop::OnClickRewardUnlock);
    equip.onClick.Subscribe(&shop, &PanelShop::OnClickEquip);

    PopupNoMoney& popup = AddNoMoneyPopup(screens);
    // The price is read at the click, from the tile that is centred then, so it follows the list
    // as it scrolls.
    buyGrey.onClick.Subscribe(popup, [&shop, &popup] {
        UIHelper::SingleInteractUIWithEffect([&] { popup.Show(shop.CenteredItem().SkinInfo().Price()); });
    });
}
