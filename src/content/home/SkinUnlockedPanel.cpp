/*
 * Builds the screen that presents a new skin, with rays, podium, confetti and a name tag. Two
 * choices shape it: a cramped screen moves the close button and drops the native ad, and the
 * layout decides where the rays hang and which component handles the ad. PanelUnlockSkin is added
 * in either case, takes the clicks, and reports the skin shown, which fills in the name and sets
 * the height of the show.
 */
#include "content/home/SkinUnlockedPanel.h"

#include "content/home/Podium.h"
#include "content/home/TopBar.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Rewards.h"
#include "foundation/data/SkinInfo.h"
#include "home/PanelUnlock.h"
#include "home/PanelUnlockSkin.h"
#include "home/PanelUnlockSkinFull.h"
#include "services/analytics/AdjustManager.h"

namespace {

constexpr Color kWall = Color::Hex(0x7A45E0);
constexpr Vec2 kShowSize{960, 1040};
constexpr float kModelScale = 420, kFeet = -325;
/// A paid player's skin stands higher, with the ad below: this centres the two together.
constexpr float kPaidShift = -140;
constexpr float kButtonRow = 190;

}

void AddSkinUnlockedPanel(Entity& screens, SkinLight layout) {
    // Where the medium rectangle leaves little room, the close button goes up into the top bar, and the skin takes
    // the rest: a native ad beside it would shrink past reading, and the skin with it.
    const bool isCramped = TopBar::IsCramped();
    Entity& panel = Kit::AddPanel(screens, "skin unlocked panel");
    panel.SetActive(false);
    Kit::AddBackdrop(panel, kWall);
    Entity& area = Kit::AddAboveBanners(panel, EStatusAds::BannerMRec);
    // The large close button reaches up to 100 + 75 = 175, so an inset of 190 clears it. On a
    // cramped screen that button is gone, and 10 is enough.
    const Place room = At::Inside({.top = TopBar::kHeight - 20, .bottom = isCramped ? 10 : kButtonRow});
    Entity& show = Kit::AddGroup(Kit::AddFitted(area, room, kShowSize), "show", At::Center());

    Entity& behind = Kit::AddGroup(show, "behind", At::Center());
    Entity& skin = Kit::AddGroup(show, "skin", At::Center());
    // Under "behind" the rays are a sibling of the skin and stay put when it moves; under "skin"
    // they move with it. The ad components added below rely on this choice.
    Entity& light = Kit::AddRays(layout == SkinLight::Apart ? behind : skin, At::Center().Sized(2300));
    Kit::AddConfetti(skin, At::Center(0, kFeet));
    AddPodium(Kit::AddModelStand(skin, At::Center(0, kFeet), kModelScale), Palette::kCoin);
    Kit::AddShownSkin(skin, At::Center(0, kFeet), kModelScale);
    Kit::AddSparkles(skin, At::Center(0, 40).Sized(900, 720));
    Label& name = Kit::AddTag(skin, At::Center(0, kFeet - 135).Sized(600, 116), "", Palette::kDanger);

    Label& title = Kit::AddRibbon(area, TopBar::Title(700), "New skin!");
    // Pulses the label's parent, so that more than the text itself swells.
    Kit::Pulse(*title.GetEntity().Parent(), 0.025f);
    Button& settings = Kit::AddIconButton(area, "settings", TopBar::LeftButton(), Icon::Gear);
    Button& close =
        isCramped ? Kit::AddIconButton(area, "close", TopBar::RightButton(), Icon::Check, Kit::ButtonStyle::Go)
                  : Kit::AddButton(area, "close", At::Bottom(0, 100).Sized(560, 150), {"Egg-cellent!", Icon::Check});

    Kit::AddPopAnimator(panel, show);
    if (!isCramped) {
        Entity& native = Kit::AddNativeAdSlot(show, At::Center(0, -265).Sized(940, 240));
        if (layout == SkinLight::Apart) {
            panel.Add<PanelUnlockSkinFull>({.native = native, .light = light, .skin = skin});
        } else {
            panel.Add<PanelUnlock>({.native = native, .skin = skin});
        }
    }
    auto& rules = panel.Add<PanelUnlockSkin>({.light = light, .skin = skin});
    settings.onClick.Subscribe(&rules, &PanelUnlockSkin::OnClickSetting);
    close.onClick.Subscribe(&rules, &PanelUnlockSkin::OnClickClose);
    // The shift applies only with a native ad slot and a user who is not organic. Whether the
    // screen is cramped was settled when the panel was built, so this matches the slot made then.
    rules.onSkinShown.Subscribe(panel, [&name, &show, isCramped](const SkinInfo& shown) {
        name.SetText(shown.Name());
        show.SetLocalPosition({0, isCramped || AdjustManager::IsUserOrganic() ? 0 : kPaidShift, 0});
    });
}
