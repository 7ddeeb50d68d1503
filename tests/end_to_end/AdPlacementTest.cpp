#include "services/rating/RatingGate.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;

/// Every ad request names the place that asked for it, and analytics reports the ad funnel by that name.
class AdPlacementTest : public GameTest {
protected:
    /// The placements of the interstitials and videos asked for so far, in order.
    std::vector<std::string> Placements() const {
        std::vector<std::string> placements;
        for (const Json& event : AllEvents()) {
            const std::string name = event.Get<std::string>("name", "");
            if (event.Get<std::string>("service", "") == "firebase" &&
                (name == "inters_call_show" || name == "rewarded_call_show")) {
                placements.push_back(event["params"].Get<std::string>("placement", ""));
            }
        }
        return placements;
    }

    /// Presses the button, expects an ad to be asked for under that placement, and watches the ad to its end.
    void ExpectAsks(std::string_view button, std::string_view placement) {
        const std::size_t before = Placements().size();
        Press(button);
        game->Wait(0.5);
        const std::vector<std::string> all = Placements();
        const std::vector<std::string> asked(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_THAT(asked, Contains(placement)) << "after " << button;
        if (Playtest::Shows("ad_close") || Playtest::Shows("ad_abort")) {
            game->Until("ad_close");
            game->Tap("ad_close");
        }
    }
};

TEST_F(AdPlacementTest, EachScreenAsksUnderItsOwnPlacement) {
    Launch();
    // Otherwise interstitials are held back without a word until the first result.
    RatingGate::Open();

    Press("games");
    ExpectAsks("close", "Close_list_minigame");
    Press("shop");
    Press("next_skin");
    ExpectAsks("unlock_video", "Shop_unlock_skin");
    Press("close");
    ExpectAsks("close", "Panel_shop_close");
    Press("games");
    ExpectAsks("game_TUG_OF_WAR", "Select_minigame");

    Press("pause");
    ExpectAsks("continue", "Close_Popup");
    game->Play(Goal::Win);
    ExpectAsks("x3", "Panel_win_x3_level_coin");
    ExpectAsks("no_thanks", "ClickNothanksPanelWin");
    ExpectAsks("unlock_video", "Panel_win_unlock_skin");
    Press("no_thanks");
    game->WinRound();
    ExpectAsks("lucky", "Panel_win_x_coin");
    Press("no_thanks");
    game->WinRound();
    ExpectAsks("continue", "Panel_win_continue");

    game->Play(Goal::Lose);
    ExpectAsks("revive", "Revive");
    ASSERT_TRUE(game->WaitFor([] { return !Playtest::Shows("MiniGame.PanelRevive"); }, 5));
    game->Play(Goal::Lose);
    ExpectAsks("try_again", "Panel_lose_restart");
    game->Play(Goal::Lose);
    ExpectAsks("next_game", "Panel_lose_next_level");
    Press("pause");
    ExpectAsks("home", "Back_home");
    Reach("quick_play");
    // The patient player declines the rating prompt, which comes with the third result.
    EXPECT_THAT(Placements(), Contains("Rate_Close"));
}

}
