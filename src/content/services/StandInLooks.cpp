/*
 * Draws the test ads and the consent forms for the desktop platform. `StandInLooks` hands out the
 * builders; each fills the root it is given and answers the buttons and parts that the platform
 * works with, while the wiring of clicks is left to the caller. An ad's texts, icon and colour are
 * chosen by its format in one place, and shared helpers draw its tag, its paper and its product.
 */
#include "content/services/StandInLooks.h"

#include "content/ui/Kit.h"

using Desktop::AdFormat;

namespace {

constexpr Vec2 kPosterSize{900, 1080};
/// What the row with the way out, and a video's progress, take above and below the poster.
constexpr float kHeaderHeight = 230, kFooterHeight = 230;
/// A banner's height while it is not opened larger.
constexpr float kStripHeight = 150;
constexpr Kit::TextStyle kInkLine{.size = 44, .color = Palette::kInk, .outline = kClear};

/// A made-up product of the fair.
struct Advert {
    const char* format;
    const char* product;
    const char* slogan;
    Icon icon;
    Color color;
};

// The native banner leaves the switch for the last return, which also answers a value outside the
// enum. As there is no default case, a compiler can warn when a new format is not handled.
Advert AdvertFor(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return {"Interstitial", "Early Bird Clocks", "Never miss a worm again.", Icon::Clock, Palette::kNeutral};
    case AdFormat::Rewarded:
        return {"Rewarded video", "Nest Egg Savings", "Watch your chicken feed grow.", Icon::Coins, Palette::kVideo};
    case AdFormat::AppOpen:
        return {"App open", "Coop Delivery", "We cross the road for you.", Icon::Gift, Color::Hex(0x1FAE9B)};
    case AdFormat::MRec:
        return {"Medium rectangle", "Royal Roost Hotel", "Sleep on the top perch.", Icon::Crown, Palette::kNeutral};
    case AdFormat::Banner: return {"Banner", "Foxproof Locks", "", Icon::Lock, Palette::kNeutral};
    case AdFormat::NativeBanner: break;
    }
    return {"Native banner", "Foxproof Locks", "", Icon::Shield, Palette::kNeutral};
}

void AddTestTag(Entity& parent, const Place& place) {
    Kit::AddText(Kit::AddPlate(parent, place, Palette::kCoin, Kit::kFullyRound), At::Fill(12), "Test ad", kInkLine);
}

/// The product, shining on a plate of its colour.
void AddShowcase(Entity& parent, const Place& place, const Advert& advert, float side) {
    // `side` is the size of the rays, and the rest follows from it: 480 gives sparkles of 408 and
    // an icon of about 317. The parts are added from back to front.
    Entity& plate = Kit::AddPlate(parent, place, advert.color, 44);
    Kit::AddRays(plate, At::Center().Sized(side), kWhite.WithAlpha(0.7f));
    Kit::AddSparkles(plate, At::Center().Sized(side * 0.85f));
    Kit::Sway(Kit::AddIcon(plate, At::Center().Sized(side * 0.66f), advert.icon).GetEntity());
}

Desktop::FullScreenCard AddFullScreenAd(Entity& root, AdFormat format) {
    const Advert advert = AdvertFor(format);
    Kit::AddBackdrop(root, advert.color.Shaded(0.55f));
    AddTestTag(root, At::TopLeft(160, -100).Sized(240, 88));
    Kit::AddText(root, At::TopLeft(570, -100).Sized(520, 80), advert.format, Kit::kLabelText.Aligned(TextAlign::Left));

    // The poster's parts are placed in a box of 900 by 1080 units, and that box is fitted into
    // what the header and the footer leave.
    Entity& frame = Kit::AddFitted(root, At::Inside({.top = kHeaderHeight, .bottom = kFooterHeight}), kPosterSize);
    Entity& poster = Kit::AddCard(frame, At::Fill());
    AddShowcase(poster, At::Top(0, -320).Sized(770, 500), advert, 480);
    Kit::AddText(poster, At::Top(0, -660).Sized(760, 100), advert.product, kInkLine.Sized(78));
    Kit::AddText(poster, At::Top(0, -750).Sized(760, 70), advert.slogan, kInkLine);

    const Place corner = At::TopRight(-100, -100).Sized(132);
    // The close button hangs on the root, not on the poster, so fitting the poster does not touch
    // it. It reaches 166 units down, within the header's 230.
    Desktop::FullScreenCard card{
        .callToAction = Kit::AddButton(poster, "ad_click", At::Bottom(0, 165),
                                       {.text = "Learn more", .style = Kit::ButtonStyle::Neutral}),
        .close = Kit::AddRoundButton(root, "ad_close", corner, Icon::Close, Kit::ButtonStyle::Danger),
    };
    // Only a rewarded ad can be given up and shows its progress; for other formats these three
    // fields keep their defaults. The controls reach 190 units up, within the footer's 230.
    if (format == AdFormat::Rewarded) {
        card.abort = Kit::AddButton(root, "ad_abort", At::BottomRight(-190, 115).Sized(280, 124),
                                    {.text = "Give up", .style = Kit::ButtonStyle::Grey});
        card.status = Kit::AddText(root, At::BottomLeft(380, 155).Sized(620, 70), "");
        card.progress = Kit::AddProgressBar(root, At::BottomLeft(380, 80).Sized(620, 56), Palette::kCoin).fill;
    }
    return card;
}

/// Paper that takes the ad's clicks.
Button& AddSheet(Entity& root, std::string name, float radius) {
    // The paper is a child of the tap area. Callers add the ad's parts to the same entity
    // afterwards, so they are drawn over the paper.
    Button& sheet = Kit::AddTapArea(root, std::move(name));
    Kit::AddPlate(sheet.GetEntity(), At::Fill(), Palette::kPaper, radius);
    return sheet;
}

Desktop::InlineCard AddRectangleAd(Entity& root) {
    const Advert advert = AdvertFor(AdFormat::MRec);
    Button& body = AddSheet(root, "ad_mrec", 32);
    Entity& sheet = body.GetEntity();
    AddTestTag(sheet, At::TopLeft(135, -62).Sized(210, 72));
    Kit::AddText(sheet, At::TopRight(-255, -62).Sized(440, 60), advert.format, kInkLine.Aligned(TextAlign::Right));
    // The showcase is placed from the top edge and ends 447 units below it; the product's name is
    // placed from the bottom edge and starts 162 above it. They stay apart as long as the sheet is
    // at least 609 high.
    AddShowcase(sheet, At::Top(0, -282).Sized(690, 330), advert, 310);
    Kit::AddText(sheet, At::Bottom(0, 122).Sized(680, 80), advert.product, kInkLine.Sized(62));
    Kit::AddText(sheet, At::Bottom(0, 56).Sized(680, 56), advert.slogan, kInkLine.Sized(40));
    return {.body = body};
}

Desktop::InlineCard AddStripAd(Entity& root, AdFormat format) {
    const Advert advert = AdvertFor(format);
    const bool isBanner = format == AdFormat::Banner;
    Button& body = AddSheet(root, isBanner ? "ad_banner" : "ad_native_banner", 18);
    // A banner that opens larger keeps its row along the bottom, under the picture that fills the rest.
    const Place room =
        isBanner ? Place{{0, 0}, {1, 0}, {0, kStripHeight / 2}, Vec2{-28, kStripHeight - 28}} : At::Fill(14);
    // A banner's row lies in a box from 14 to 136 units above the bottom edge, so it keeps its
    // place when the banner grows upwards. A native banner's row is fitted into the whole sheet,
    // less 14 on each side.
    Entity& row = Kit::AddFitted(body.GetEntity(), room, {1020, 100});
    Kit::AddIcon(row, At::Left(56).Sized(96), advert.icon);
    const Kit::TextStyle left = kInkLine.Aligned(TextAlign::Left);
    Kit::AddText(row, At::Left(440, 20).Sized(620, 56), advert.product, left.Sized(48));
    Kit::AddText(row, At::Left(440, -28).Sized(620, 42), advert.format, left.Sized(34));
    AddTestTag(row, At::Right(-112).Sized(210, 76));
    // A native banner does not open, so `collapse` and `opened` keep their defaults.
    if (!isBanner) {
        return {.body = body};
    }
    // The 180 units left at the top clear the collapse button, which reaches 140 down. That button
    // hangs on the root, outside `body`, so a tap on it is not a click on the ad.
    Entity& opened = Kit::AddGroup(body.GetEntity(), "opened", At::Inside({24, 180, 24, kStripHeight}));
    AddShowcase(opened, At::Fill(), advert, 230);
    return {.body = body,
            .collapse = Kit::AddIconButton(root, "ad_collapse", At::TopRight(-80, -80).Sized(120), Icon::ArrowDown),
            .opened = opened};
}

// Only the medium rectangle has a look of its own. Any other format gets the strip, even a
// full-screen one, so pass inline formats only.
Desktop::InlineCard AddInlineAd(Entity& root, AdFormat format) {
    return format == AdFormat::MRec ? AddRectangleAd(root) : AddStripAd(root, format);
}

Desktop::ConsentCard AddConsentForm(Entity& root, Desktop::ConsentForm form) {
    const bool isFirst = form == Desktop::ConsentForm::Consent;
    Entity& card = Kit::AddDialog(root, "consent form",
                                  {.title = isFirst ? "Your privacy" : "Privacy options",
                                   .size = {900, 1080},
                                   .ribbon = Palette::kNeutral,
                                   .closeButton = "",
                                   .room = At::Fill()})
                       .card;
    Kit::AddIcon(card, At::Top(0, -220).Sized(220), Icon::Shield);
    Kit::AddText(card, At::Top(0, -490).Sized(760, 300),
                 std::string("Ads keep Pecking Order free. May they be chosen to suit you? ") +
                     (isFirst ? "You can change this later in the settings." : "You can change this at any time."),
                 Kit::kBodyText.Sized(48));
    // Both choices get the same size and style, and at 330 and 155 they stand 25 units apart. They
    // are returned by position, so accepting must stay first.
    const auto addChoice = [&](std::string name, float y, std::string text) -> Button& {
        return Kit::AddButton(card, std::move(name), At::Bottom(0, y).Sized(680, 150),
                              {.text = std::move(text), .style = Kit::ButtonStyle::Neutral});
    };
    return {addChoice("consent_accept", 330, "Personalised ads"),
            addChoice("consent_decline", 155, "General ads only")};
}

}

Desktop::Looks StandInLooks() {
    return {.fullScreenAd = AddFullScreenAd,
            .inlineAd = AddInlineAd,
            .consentForm = AddConsentForm,
            .nativeAdIcon = SpriteOf(Icon::Gift),
            .adChoicesLogo = SpriteOf(Icon::Question)};
}
