/*
 * Checks the rules of the red light game: when moving is punished, what the shield, the traps and
 * the clock do, and what a revive restores. The fixture opens the game in its constructor, so each
 * test begins before the first touch of the joystick. Run holds the stick until the test lets go,
 * and StartUnderRedLight forces the doll's light so that a test need not wait for it. Outcomes are
 * read from the round state, the text on screen and the IsAlive flags of the players.
 */
#include "content/games/green_light_red_light/Traps.h"
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/DollBehavior.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"
#include "minigames/green_light_red_light/MapManager.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace MiniGame;
using namespace MiniGame::GreenLightRedLight;
using Playtest::Shows;
using Playtest::ShowsText;

class GreenLightRedLightTest : public GameTest {
protected:
    GreenLightRedLightTest() { Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT); }

    static GreenLightRedLightController& Rules() { return *RunningGame<GreenLightRedLightController>(); }
    static PlayerBase& Human() { return *Rules().Player(); }
    static const std::vector<Ref<Trap>>& Traps() { return Rules().MapManager().Traps(); }

    /// Pushes the joystick forward, until `game->Up()`.
    void Run() {
        const Rect stick = Ui::FindReceiver("joystick").value().screenRect;
        // The receiver's rectangle counts y upwards while a touch counts it downwards. On a screen
        // 960 high with the stick's top at 300, the touch lands at 670, which is 10 pixels below
        // that top edge.
        game->Down({stick.Center().x, Screen::Size().y - stick.max.y + 10});
    }

    void StartUnderRedLight() {
        game->Tap("joystick");
        Rules().Doll().ForceShowRedLight();
    }

    void LoseAndTryAgain() {
        Rules().GameLose(LoseReason::Fail, 0.1f);
        Press("try_again");
        Reach("joystick");
    }

    bool IsLostWithin(double seconds) {
        return game->WaitFor([this] { return game->RoundState() == Round::Lost; }, seconds);
    }
};

TEST_F(GreenLightRedLightTest, MovingIsPunishedOnlyAfterTheGraceOfARedLight) {
    Run();
    ASSERT_TRUE(game->WaitFor([] { return ShowsText("FREEZE!"); }, 7.1));
    // Running on for 0.2 s into the red light and then stopping has to be forgiven. The same
    // movement two seconds later is punished within 0.1 s, because the grace is over by then.
    game->Wait(0.2);
    game->Up();
    EXPECT_FALSE(IsLostWithin(2));
    Run();
    EXPECT_TRUE(IsLostWithin(0.1));
    game->Wait(1);
    EXPECT_EQ(Human().Anim().CurrentState(), CharacterAnimState::DIE);
}

TEST_F(GreenLightRedLightTest, GreenLightCancelsAPendingPunishment) {
    Run();
    Rules().Doll().ShowRedLight();
    game->Wait(0.1);
    // The green light comes 0.1 s after the red one, within the grace, while the human keeps
    // running. A punishment left pending would strike during the following second.
    Rules().Doll().ShowGreenLight();
    EXPECT_FALSE(IsLostWithin(1));
}

TEST_F(GreenLightRedLightTest, ShieldLastsHalfASecondFromTheFirstCatchAndNeverComesBack) {
    const Entity& bubble = *Human().GetEntity().FindChild("bubble");
    StartUnderRedLight();
    game->Tap("shield");
    // A second under the shield without moving must not use any of it up.
    game->Wait(1);
    EXPECT_TRUE(bubble.IsActive());

    Run();
    // Together these two put the end of the protection between 0.45 s and 0.65 s after the running
    // began.
    EXPECT_FALSE(IsLostWithin(0.45));
    EXPECT_TRUE(IsLostWithin(0.2));
    game->Up();
    Revive();
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_TRUE(Shows("joystick"));
    EXPECT_FALSE(Shows("shield"));
}

TEST_F(GreenLightRedLightTest, ARevivedHumanCountsAmongThePlayersLeftAgain) {
    const std::size_t everyone = Rules().PlayersAlive().size();
    StartUnderRedLight();
    game->Wait(1);
    Run();
    ASSERT_TRUE(IsLostWithin(1));
    game->Up();
    Revive();
    const auto& players = Rules().PlayersAlive();
    // Counts the flags instead of taking the length of the list, so the figure holds even if the
    // list contains players who are down.
    const auto alive = std::ranges::count_if(players, [](const Ref<PlayerBase>& player) { return player->IsAlive; });
    EXPECT_TRUE(ShowsText(fmt::format("{}/{}", alive, everyone)));
}

TEST_F(GreenLightRedLightTest, TimeOutFellsAllButTheFinishersAndAReviveRefillsTheClock) {
    // A copy, so that runners who are felled later can still be examined whatever happens to the
    // controller's own list.
    const auto runners = Rules().PlayersAlive();
    game->Tap("joystick");
    ASSERT_TRUE(IsLostWithin(60.1));
    EXPECT_TRUE(ShowsText("FREEZE!"));
    game->Wait(2.4);
    EXPECT_TRUE(std::ranges::any_of(runners, [](Ref<PlayerBase> runner) { return runner->IsSafe(); }));
    for (const Ref<PlayerBase>& runner : runners) {
        // Both directions matter: a finisher must have survived and everyone else must be down.
        EXPECT_EQ(runner->IsAlive, runner->IsSafe());
    }

    Revive();
    EXPECT_TRUE(ShowsText("01:00"));
    EXPECT_FALSE(ShowsText("FREEZE!"));
    game->Play(Goal::Win);
}

TEST_F(GreenLightRedLightTest, TrapsComeFromTheSecondPlayOnAndAReviveRemovesOnlyTheKiller) {
    EXPECT_TRUE(Traps().empty());
    LoseAndTryAgain();
    EXPECT_THAT(Traps().size(), testing::AllOf(testing::Ge(4U), testing::Le(8U)));
    StartUnderRedLight();

    PlayerBase& bot = *Rules().PlayersAlive().back();
    // The bot gets the last trap and the human the first. With at least four traps these differ,
    // so the one expected to vanish after the revive is known to be the front one.
    bot.GetEntity().SetPosition(Traps().back()->GetEntity().Position());
    ASSERT_TRUE(game->WaitFor([&] { return !bot.IsAlive; }, 4));
    EXPECT_EQ(game->RoundState(), Round::Running);

    Human().GetEntity().SetPosition(Traps().front()->GetEntity().Position());
    ASSERT_TRUE(IsLostWithin(7));
    game->Until("MiniGame.PanelLose", 1.6);
    Revive();
    for (const Ref<Trap>& trap : Traps()) {
        EXPECT_EQ(trap->IsActiveAndEnabled(), trap != Traps().front());
    }
    game->Play(Goal::Win);
}

TEST_F(GreenLightRedLightTest, EachTrapStrikesInItsOwnTime) {
    struct Case {
        Template<Trap> build;
        /// Where the victim stands, from the trap.
        float x;
        // Seconds counted one after the other: the victim must live through the first span and
        // fall within the second. For the spike that means alive at 2.9 s and dead by 3.9 s.
        double harmlessFor, deadlyWithin;
    };
    const Case cases[]{
        {BuildBomb, 0, 0, 0.1}, {BuildLazerWall, 1, 0, 0.1}, {BuildSaw, 1.5f, 1, 1}, {BuildSpike, 0, 2.9, 1}};
    Vec3 place{0, 0, 10};
    auto victim = Rules().PlayersAlive().rbegin();
    for (const auto& [build, x, harmlessFor, deadlyWithin] : cases) {
        PlayerBase& bot = **victim++;
        // Every trap gets its own spot five units further on, at z 15, 20, 25 and 30, to keep one
        // trap from reaching the next victim.
        place.z += 5;
        SCOPED_TRACE(Instantiate(build, Rules().GetEntity(), {place}).GetEntity().Name());
        bot.GetEntity().SetPosition(place + kRight * x);
        game->Wait(harmlessFor);
        EXPECT_TRUE(bot.IsAlive);
        EXPECT_TRUE(game->WaitFor([&] { return !bot.IsAlive; }, deadlyWithin));
    }
    const Entity& bomb = *Rules().GetEntity().FindChild("bomb");
    EXPECT_FALSE(bomb.FindChild("body")->IsActive());
    EXPECT_TRUE(bomb.FindChild("explosion")->IsActive());
}

}
