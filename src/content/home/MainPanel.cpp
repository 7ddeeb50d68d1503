/*
 * Builds the main menu: a logo over a view of the podium, with a row of three buttons below. Two
 * components adapt it to ads on each late frame: AboveNativeAd lifts the area that holds the view
 * and the buttons, and YieldsToLargeAd blanks the logo and the native ad slot. PanelMain receives
 * the pieces and the clicks. The podium mark goes back to the caller and moves with the lifted
 * area.
 */
#include "content/home/MainPanel.h"

#include "content/home/RevealReel.h"
#include "content/home/TopBar.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Logo.h"
#include "content/ui/Rewards.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "home/ChallengeUI.h"
#include "home/PanelMain.h"
#include "services/ads/BannerSpace.h"

using Home::PanelMain;
using Kit::ButtonStyle;

namespace {

// The tallest button reaches up to 190 + 256 / 2 = 318, so the view above the row begins at 330.
constexpr float kRowY = 190, kRowTop = 330;
constexpr Vec2 kSideButtonSize{216, 226};
constexpr float kSideButtonX = 406;
constexpr Vec2 kLogoSize{920, 560};
constexpr Vec2 kAdSize{1020, 240};

/// Keeps the bottom of its rectangle, which covers its parent, above a native ad while that is shown.
class AboveNativeAd final : public Component {
public:
    explicit AboveNativeAd(Ref<RectTransform> slot) : _slot(slot) {}

private:
    void OnLateFrame() override {
        // Measures the parent's edge and not its own, because its own moves with the lift and
        // would feed back into the result.
        const float overlap = _slot->WorldRect().max.y - GetEntity().Parent()->Get<RectTransform>().WorldRect().min.y;
        const float lift = _slot->GetEntity().IsActive() ? std::max(overlap, 0.0f) : 0;
        if (lift != _lift) {
            _lift = lift;
            GetEntity().Get<RectTransform>().Place(At::Inside({.bottom = lift}).Layout());
        }
    }

    Ref<RectTransform> _slot;
    float _lift = 0;
};

/// Hides what there is no room for while more than the small banner is showing.
class YieldsToLargeAd final : public Component {
    void OnAttach() override { _group = GetEntity().Add<CanvasGroup>(); }
    void OnLateFrame() override {
        // The small banner has space reserved for it, so only what covers more than that takes
        // room away.
        const bool hasRoom = BannerSpace::Covered() <= BannerSpace::Reserved(EStatusAds::Banner);
        // The alpha drops to 0 at once but climbs back over 0.3 seconds.
        _group->SetAlpha(hasRoom ? MoveTowards(_group->Alpha(), 1, Time::RealDelta() / kReturnSeconds) : 0);
        _group->SetBlocksTouches(hasRoom);
    }

    static constexpr float kReturnSeconds = 0.3f;

    Ref<CanvasGroup> _group;
};

void AddTitle(Entity& view) {
    const Place sky{.anchorMin = {0, 0.59f}, .anchorMax = {1, 0.92f}};
    Kit::AddLogo(Kit::AddFitted(view, sky, kLogoSize), At::Fill()).Add<YieldsToLargeAd>();
}

Button& AddSideButton(Entity& area, std::string name, float x, Icon icon, std::string caption, ButtonStyle style) {
    // Set 12 lower than the taller middle button, which nearly lines up their lower edges: 178 -
    // 113 = 65 against 190 - 128 = 62.
    const Place place = At::Bottom(x, kRowY - 12).Sized(kSideButtonSize.x, kSideButtonSize.y);
    Button& button = Kit::AddTileButton(area, std::move(name), place, style);
    Kit::AddIcon(Kit::FaceOf(button), At::Top(0, -70).Sized(128), icon);
    Kit::AddText(Kit::FaceOf(button), At::Bottom(0, 36), std::move(caption), Kit::kLabelText.Sized(48));
    return button;
}

Button& AddQuickPlayButton(Entity& area) {
    Button& button = Kit::AddTileButton(area, "quick_play", At::Bottom(0, kRowY).Sized(530, 256), ButtonStyle::Go);
    Entity& face = Kit::FaceOf(button);
    Kit::AddText(face, At::Top(0, -46), "QUICK", Kit::kLabelText.Sized(52));
    Kit::AddIconText(face, At::Center(-12, -26).Sized(480, 150), Icon::Play, "PLAY", Kit::kTitleText.Sized(100));
    Kit::Pulse(button.GetEntity(), 0.025f);
    return button;
}

}

RectTransform& AddMainPanel(Entity& screens) {
    Entity& panel = Kit::AddPanel(screens, "main panel");
    Entity& content = Kit::AddGroup(panel, "main content");
    // Half the ad's height is added because places refer to the centre; the lower edge then lies
    // 10 above the space reserved for the banner.
    const float adY = BannerSpace::Reserved(EStatusAds::Banner) + 10 + kAdSize.y / 2;
    Entity& native = Kit::AddNativeAdSlot(content, At::Bottom(0, adY).Sized(kAdSize.x, kAdSize.y));
    native.Add<YieldsToLargeAd>();
    Entity& area = Kit::AddGroup(Kit::AddAboveBanners(content), "above native ad");
    area.Add<AboveNativeAd>(native.Get<RectTransform>());

    Entity& view = Kit::AddGroup(area, "view", At::Inside({.bottom = kRowTop}));
    Entity& podiumMark = Kit::AddGroup(view, "podium mark", At::Anchor({0.5f, 0.23f}, 0, -110));
    AddTitle(view);
    Kit::AddCoinBoard(area, TopBar::Coins());
    Button& settings = Kit::AddIconButton(area, "settings", TopBar::RightButton(), Icon::Gear);
    Button& games = AddSideButton(area, "games", -kSideButtonX, Icon::Games, "Games", ButtonStyle::Neutral);
    Button& shop = AddSideButton(area, "shop", kSideButtonX, Icon::Shop, "Shop", ButtonStyle::Coin);
    Button& quickPlay = AddQuickPlayButton(area);

    // Members are initialised in the order written, so the reel is added to the panel after the
    // content and lies above it. It is no child of the content, which can therefore be hidden
    // without it.
    auto& rules = panel.Add<PanelMain>({
        .chickenPos = podiumMark,
        .native = native,
        .btnShop = shop.GetEntity(),
        .btnShopPos = shop.GetEntity(),
        .iconNotiShop = Kit::AddNotificationDot(shop.GetEntity(), At::TopRight(-14, -8)),
        .mainContent = content,
        .challengeUI = AddRevealReel(panel),
    });
    quickPlay.onClick.Subscribe(&rules, &PanelMain::OnClickQuickPlay);
    games.onClick.Subscribe(&rules, &PanelMain::OnClickOpenGameSelect);
    shop.onClick.Subscribe(&rules, &PanelMain::OnClickOpenShop);
    settings.onClick.Subscribe(&rules, &PanelMain::OnClickOpenSetting);
    return podiumMark.Get<RectTransform>();
}
