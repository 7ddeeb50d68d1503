/*
 * Builds two places for ads, both hidden at first. AddMrecZone puts its controller on the screen
 * entity and wires its own close button to it; AddSubstituteInterstitial wires nothing and returns
 * its panel and button for the caller to use.
 */
#include "content/services/AdPanels.h"

#include "content/ui/Kit.h"
#include "platform/MediationNetwork.h"
#include "services/ads/MrecBannerController.h"

namespace {

/// Above the panels; the substitute also above the touch blocker, which the flow that it interrupts may have raised.
constexpr int kZoneOrder = 50;
constexpr int kSubstituteOrder = 190;

constexpr Vec2 kMRecSize = MediationNetwork::kMRecSize * Kit::kUnitsPerDp;
constexpr float kHeader = MrecBannerController::kHeaderHeight;
constexpr float kZoneRim = 24;
/// How far the zone's plate runs on below the screen, so that only its top corners are round.
constexpr float kZoneSkirt = 300;
constexpr float kCloseSize = 120;

}

void AddMrecZone(Entity& parent) {
    Entity& screen = Kit::AddScreen(parent, kZoneOrder);
    Entity& zone = Kit::AddGroup(screen, "mrec zone", At::Bottom().Sized(kMRecSize.x + 2 * kZoneRim, kHeader));
    // An invisible image, so that touches on the header do not fall through to what lies below.
    zone.Add<Image>({.color = kClear, .blocksTouches = true});
    Kit::AddPlate(zone, At::Inside({.bottom = -kZoneSkirt}), Palette::kWood, 44);
    Kit::AddText(zone, At::Top(0, -kHeader / 2).Sized(500, 80), "Advertisement", Kit::kSmallText.Sized(48));
    Button& close =
        Kit::AddIconButton(zone, "mrec_close", At::TopRight(-kCloseSize / 2, -kCloseSize / 2).Sized(kCloseSize),
                           Icon::Close, Kit::ButtonStyle::Danger);
    zone.SetActive(false);

    // The controller sits on the screen, which is left active, and not on the zone, which has just
    // been switched off.
    auto& controller =
        screen.Add<MrecBannerController>({.mrecBannerZone = zone, .nativeBannerRect = RectTransform::Of(zone)});
    close.onClick.Subscribe(&controller, &MrecBannerController::HideMrecCollap);
}

SubstituteInterstitial AddSubstituteInterstitial(Entity& parent) {
    Entity& panel = Kit::AddGroup(Kit::AddScreen(parent, kSubstituteOrder), "substitute interstitial");
    Kit::AddBackdrop(panel, Palette::kVideo);
    Entity& card = Kit::AddCard(panel, At::Center().Sized(kMRecSize.x + 140, kMRecSize.y + 220));
    Kit::AddRibbon(card, At::Top(), "Ad break");
    // The card reaches 110 beyond the ad's half height, so the centre of this text lies 90 below
    // the card's edge.
    Kit::AddText(panel, At::Center(0, -kMRecSize.y / 2 - 200), "Ads keep the fair open");
    Button& close =
        Kit::AddIconButton(panel, "ad_close", At::TopRight(-110, -110), Icon::Close, Kit::ButtonStyle::Danger);
    panel.SetActive(false);
    return {panel, close};
}
