/*
 * Builds the ad pieces that a screen places in its layout: a native ad slot, a privacy button and
 * an area that keeps clear of the banners. Each builder makes a group under the parent, adds the
 * service component to it and returns that group. The components receive references to the parts,
 * so the parts are built first.
 */
#include "content/services/AdWidgets.h"

#include "content/ui/Kit.h"
#include "services/ads/AboveBanners.h"
#include "services/ads/ButtonPrivacyOption.h"
#include "services/ads/ButtonPrivacyOptionChecker.h"
#include "services/ads/NativeAdsUI.h"
#include "services/ads/OnOffNative.h"

namespace Kit {

namespace {

constexpr float kPadding = 30;
constexpr float kAdIconSize = 180;
// The icon spans 30 to 210, and one more padding puts the text column at 240.
constexpr float kTextLeft = 2 * kPadding + kAdIconSize;
constexpr Vec2 kActionSize{270, 120};
constexpr Vec2 kPrivacySize{560, 130};
constexpr TextStyle kAdText{.size = 50, .color = Palette::kInk, .outline = kClear, .align = TextAlign::Left};
constexpr TextStyle kAdvertiserText = kBodyText.Sized(38).Aligned(TextAlign::Left);

/// A row of the slot's text column, `y` above its middle.
Place TextRow(float y, float left, float right, float height = 64) {
    // The row stretches with the slot: `left` and `right` are margins, and the offset moves the
    // centre by half their difference. With 240 and 30 in a slot 900 wide, the width is 630 and
    // the centre 555, so the row runs from 240 to 870.
    return {.anchorMin = {0, 0.5f},
            .anchorMax = {1, 0.5f},
            .offset = {(left - right) / 2, y},
            .size = Vec2{-left - right, height}};
}

// Turns a part into a receiver of the ad's clicks and hands it back in its own type, so that the
// call can stand directly in the field list of `NativeAdsUI`.
template <class Part>
Part& Clickable(Part& part) {
    Entity& entity = part.GetEntity();
    entity.SetName("native_ad");
    entity.Add<Button>();
    return part;
}

Place IconPlace() {
    return At::Left(kPadding + kAdIconSize / 2).Sized(kAdIconSize);
}

Entity& AddPlaceholder(Entity& slot) {
    Entity& loading = AddGroup(slot, "loading");
    AddShape(loading, IconPlace(), Palette::kPaperShade);
    AddText(loading, TextRow(45, kTextLeft, kPadding), "Loading ad...", kAdText);
    AddShape(loading, TextRow(-45, kTextLeft, 4 * kPadding), Palette::kPaperShade, kFullyRound);
    return loading;
}

}

Entity& AddNativeAdSlot(Entity& parent, const Place& place) {
    Entity& slot = AddGroup(parent, "native ad slot", place.OrSized(kNativeAdSize));
    AddPlate(slot, At::Fill(), Palette::kPaper);
    Entity& loading = AddPlaceholder(slot);

    Entity& content = AddGroup(slot, "content");
    Image& badge = AddShape(content, At::Left(kTextLeft + 40, 62).Sized(80, 54), Palette::kCoin, 14);
    AddText(badge.GetEntity(), At::Fill(), "Ad", kAdText.Sized(38).Aligned(TextAlign::Center));
    Entity& action =
        AddPlate(content, At::Right(-kPadding - kActionSize.x / 2, -45).Sized(kActionSize.x, kActionSize.y),
                 Palette::kNeutral, kFullyRound);
    // The slot starts on its placeholder, with the still empty ad parts hidden.
    content.SetActive(false);

    slot.Add<OnOffNative>();
    // The advertiser's right margin of 315 keeps its text off the button in the same row: in a
    // slot 900 wide the text ends at 585 and the button starts at 600.
    slot.Add<NativeAdsUI>({
        .content = content,
        .icon = Clickable(AddPicture(content, IconPlace(), {})),
        .adChoices = Clickable(AddPicture(content, At::TopRight(-48, -48).Sized(44), {})),
        .adHeadline = Clickable(AddText(content, TextRow(62, kTextLeft + 96, 3 * kPadding), "", kAdText)),
        .adCallToAction = Clickable(AddText(action, At::Inside({.left = 20, .right = 20}), "", kSmallText.Sized(48))),
        .adAdvertiser = Clickable(
            AddText(content, TextRow(-45, kTextLeft, kActionSize.x + 1.5f * kPadding, 100), "", kAdvertiserText)),
        .loading = loading,
    });
    return slot;
}

Entity& AddPrivacyButton(Entity& parent, const Place& place, Action onShown, Action onHidden) {
    using namespace Orvex::GoogleMobileAds;
    Entity& holder = AddGroup(parent, "privacy options", place.OrSized(kPrivacySize));
    const Vec2 size = RectTransform::Of(holder).Size();
    Button& button = AddButton(holder, "privacy", At::Center().Sized(size.x, size.y),
                               {"Privacy options", Icon::Shield, ButtonStyle::Neutral});
    // The checker sits on the holder, so it stays active when the button inside is hidden.
    holder.Add<ButtonPrivacyOptionChecker>({.buttonPrivacyOption = button.GetEntity().Add<ButtonPrivacyOption>(),
                                            .onButtonStatusOn = std::move(onShown),
                                            .onButtonStatusOff = std::move(onHidden)});
    return holder;
}

Entity& AddAboveBanners(Entity& screen, EStatusAds layout) {
    return AddGroup(screen, "above banners").Add<AboveBanners>({.layout = layout}).GetEntity();
}

Entity& AddAboveBanners(Entity& screen) {
    Entity& area = AddGroup(screen, "above banners");
    area.Add<AboveBanners>();
    return area;
}

}
