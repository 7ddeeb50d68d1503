/*
 * Builds the panel for a lost round: the fallen character on a medal, a revive button with a
 * countdown ring, and the two ways on. The parts are laid out in a group of fixed size that is
 * fitted above the ads, and `PanelLose` gets those that it changes. The shared corner buttons come
 * last, since they need that component for their clicks.
 */
#include "content/round/ResultScreen.h"
#include "content/round/RoundPanels.h"
#include "content/services/AdWidgets.h"
#include "minigame/results/PanelLose.h"

using MiniGame::PanelLose;

namespace {

constexpr Color kWall = Color::Hex(0x5B4B9A);
/// Narrow enough to stand between the corner buttons on a short screen.
constexpr Vec2 kShowSize{720, 860};
constexpr float kButtonY = 105;
constexpr Vec2 kWayOnSize{345, 170};

}

void AddLosePanel(Entity& screen) {
    using Kit::ButtonStyle;
    const ResultScreen result(screen, "lose panel", kWall);
    Entity& area = Kit::AddAboveBanners(result.panel, EStatusAds::BannerMRec);
    Entity& show = Kit::AddGroup(Kit::AddFitted(area, At::Fill(10), kShowSize), "show");
    const Place medal = At::Center(0, 20);
    Kit::AddRays(show, medal.Sized(1500), kWhite.WithAlpha(0.16f));
    Kit::AddPlate(show, medal.Sized(410), Palette::kPaper, Kit::kFullyRound);

    // The ring goes with the offer, so it is part of that button.
    Button& revive = Kit::AddButton(show, "revive", At::Bottom(0, kButtonY).Sized(560, 170),
                                    {.text = "Revive", .style = ButtonStyle::Video});
    // From the button's centre up to the medal's, as the ring is placed from the button: 860 / 2 +
    // 20 - 105 = 345. It has to follow the medal if that moves.
    const float medalAboveButton = kShowSize.y / 2 + medal.offset.y - kButtonY;
    const Kit::ProgressBar ring = Kit::AddProgressRing(revive.GetEntity(), At::Center(0, medalAboveButton).Sized(450));
    // Added after the revive button, so that the picture lies over the ring that belongs to it.
    Image& fallen = Kit::AddPicture(show, medal.Sized(350), {});
    Kit::Sway(fallen.GetEntity(), 4, 2.4f);
    Kit::AddRibbon(show, At::Top(0, -95).Sized(700, 170), "Plucked!");

    // The pair stands at the revive button's height, in its place. Centres at 184.5 to either side
    // leave a gap of 24, and 2 * 345 + 24 = 714 just fits the width of 720.
    const auto wayOn = [](float side) {
        return At::Bottom(side * (kWayOnSize.x / 2 + 12), kButtonY).Sized(kWayOnSize.x, kWayOnSize.y);
    };
    Button& again = Kit::AddButton(show, "try_again", wayOn(-1), {"Retry", Icon::Retry});
    Button& next = Kit::AddButton(show, "next_game", wayOn(1), {.text = "Next", .style = ButtonStyle::Video});

    Kit::AddPopAnimator(result.panel, show);
    result.AddCornerButtons(
        result.panel.Add<PanelLose>(
            {.btRevive = revive, .btTryAgain = again, .btNext = next, .reviveFill = ring.fill, .iconDie = fallen}),
        result.panel);
}
