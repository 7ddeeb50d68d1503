/*
 * Drives a force bar through its zone, its line and its clock, on a screen added to the active
 * scene. Resetting draws a new green zone and sets the line sweeping; a tap through GetForce stops
 * the line and tells whether it lies on the zone. The tests either place both rectangles by hand
 * or let time run and read the line's height as a share of the bar.
 */
#include "minigames/sugar_honeycomb/ForceBar.h"
#include "content/round/ForceGauge.h"
#include "content/ui/Kit.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "tests/support/AppTest.h"

namespace {

using MiniGame::SugarHoneycomb::ForceBar;

class ForceBarTest : public AppTest {
protected:
    float Height() const { return RectTransform::Of(bar.GetEntity()).Height(); }
    /// From 0 at the bottom of the bar to 1 at its top.
    float LinePlace() const { return bar.Line().AnchoredPosition().y / Height(); }

    ForceBar& bar = RoundKit::AddForceBar<ForceBar>(Kit::AddScreen(Scenes::Active()), At::Center());
};

TEST_F(ForceBarTest, DrawsZonesOfEveryAllowedHeightWithinTheBar) {
    float lowest = 1000, tallest = 0;
    // The zone's height is random, so many draws are needed for both ends of the range, 50 and 99,
    // to turn up.
    for (int i = 0; i < 500; ++i) {
        bar.ResetBar();
        const RectTransform& zone = bar.GreenZone();
        lowest = std::min(lowest, zone.Height());
        tallest = std::max(tallest, zone.Height());
        ASSERT_GE(zone.AnchoredPosition().y, 50);
        ASSERT_LE(zone.AnchoredPosition().y + zone.Height() / 2, Height() - 50);
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(tallest, 99);
}

TEST_F(ForceBarTest, ALineThatOnlyTouchesTheZoneMisses) {
    auto& zone = RectTransform::Of(bar.GreenZone().GetEntity());
    auto& line = RectTransform::Of(bar.Line().GetEntity());
    zone.SetSize({zone.Width(), 60});
    zone.SetAnchoredPosition({0, 100});
    // The zone is centred at 100 and 60 high, so its top edge is at 130. Adding half the line's
    // height makes the edges meet without overlapping.
    const float touching = 130 + line.Height() / 2;
    line.SetAnchoredPosition({0, touching});
    EXPECT_FALSE(bar.GetForce());
    line.SetAnchoredPosition({0, touching - 1});
    EXPECT_TRUE(bar.GetForce());
}

TEST_F(ForceBarTest, SweepsOnGameTimeUntilTappedAndTakesANewDurationAtTheReset) {
    bar.SetDuration(2);
    RunSeconds(1.25);
    // The new duration is not in use yet. At one second per crossing the line has reached the top
    // and come back a quarter.
    EXPECT_NEAR(LinePlace(), 0.75f, 0.04f);
    bar.GetForce();
    RunSeconds(0.5);
    EXPECT_NEAR(LinePlace(), 0.75f, 0.04f);

    bar.ResetBar();
    RunSeconds(0.5);
    Time::SetScale(0);
    RunSeconds(0.5);
    // Two seconds per crossing now apply, so half a second gives 0.25. The half second at time
    // scale 0 adds nothing.
    EXPECT_NEAR(LinePlace(), 0.25f, 0.04f);
}

TEST_F(ForceBarTest, TheCandyGamesBarIsToggledByLeftControl) {
    // The first press stops the line at the bottom, where it stays for the half second. The second
    // sets it going again, and it gets halfway.
    for (const float place : {0.0f, 0.5f}) {
        Input::KeyDown(Key::LeftControl);
        RunSeconds(0.5);
        Input::KeyUp(Key::LeftControl);
        EXPECT_NEAR(LinePlace(), place, 0.04f);
    }
}

}
