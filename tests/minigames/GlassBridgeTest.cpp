/*
 * Plays whole rounds of the hopscotch game on a glass bridge and checks what the player sees, how
 * a loss and a revive go, and how the bots share the steps. The fixture reads the running
 * controller afresh on each call, so its helpers work only after a game has been opened. Most
 * tests call Start, steer with Jump, which looks up the weak panel to choose a button, and then
 * wait for the round to be lost or revived. Others skip the buttons and drive a panel, the
 * controller or a bot directly, to reach states that play would seldom give at the right moment.
 */
#include "engine/render/Camera.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/BotBehavior.h"
#include "minigames/hopscotch/HopscotchController.h"
#include "minigames/hopscotch/PlayerController.h"
#include "tests/support/GameTest.h"

#include <set>

namespace {

using namespace MiniGame::Hopscotch;

class GlassBridgeTest : public GameTest {
protected:
    static HopscotchController& Controller() { return *MiniGame::RunningGame<HopscotchController>(); }
    static const std::vector<BridgeStep>& Steps() { return Controller().Bridge().Steps(); }
    static PlayerController& Human() { return dynamic_cast<PlayerController&>(*Controller().Player()); }
    static std::vector<Ref<BotBehavior>> Bots() { return Controller().GetEntity().FindAllInChildren<BotBehavior>(); }

    static std::size_t LitSteps() {
        return std::ranges::count_if(Steps(), [](const BridgeStep& step) { return step.SafeGlass().IsLit(); });
    }

    void Start() {
        Open(MiniGameMode::HOPSCOTCH);
        Press("tap_to_start");
        Reach("left");
    }

    // Picks the button by comparing two facts: whether the left panel is weak and whether a safe
    // jump is wanted. With a weak left panel and safely true they agree, so it taps right; with a
    // sound left panel and safely true they differ, so it taps left. Passing false swaps both
    // answers.
    void Jump(bool safely) {
        Reach("left");
        game->Tap(Steps().at(Human().CurrentStep()).LeftGlass->IsWeak() == safely ? "right" : "left");
    }

    /// For the moment that the round is lost.
    [[nodiscard]] bool Loses(double withinSeconds) {
        return game->WaitFor([this] { return game->RoundState() == Round::Lost; }, withinSeconds);
    }

    void WaitForClock(const std::string& reading) {
        // A failed ASSERT leaves only this helper, not the calling test, though the test is still
        // marked as failed.
        ASSERT_TRUE(game->WaitFor([&] { return Playtest::ShowsText(reading); }, 60));
    }
};

TEST_F(GlassBridgeTest, ShowsThePathBeforeTheRoundAndOnceMoreByXRay) {
    Open(MiniGameMode::HOPSCOTCH);
    Press("tap_to_start");
    // The path is dark at 0.8 s, fully lit at 3.8 s and dark again at 4.2 s. The buttons must stay
    // hidden while it is lit, so nobody can jump during the preview.
    game->Wait(0.8);
    EXPECT_EQ(LitSteps(), 0);
    game->Wait(3);
    EXPECT_EQ(LitSteps(), Steps().size());
    EXPECT_FALSE(Playtest::Shows("left"));
    game->Wait(0.4);
    EXPECT_EQ(LitSteps(), 0);
    EXPECT_EQ(game->RoundState(), Round::Running);

    game->Tap("x_ray");
    game->Wait(4);
    EXPECT_EQ(LitSteps(), Steps().size());
    EXPECT_FALSE(Playtest::Shows("x_ray"));
    Jump(false);
    EXPECT_FALSE(Playtest::Shows("left"));
    ASSERT_TRUE(Loses(6));
    EXPECT_EQ(LitSteps(), 0);
}

TEST_F(GlassBridgeTest, SharesOutTheLandingPointsOfAPanel) {
    Open(MiniGameMode::HOPSCOTCH);
    Glass& glass = *Steps().front().LeftGlass;
    // Three landing points are handed out in the order 1, 0, 2; a fourth request finds none free
    // and starts again at 1.
    for (const int expected : {1, 0, 2, 1}) {
        EXPECT_EQ(glass.GetJumpPos().index, expected);
    }
    // An index of -1 belongs to no point and must do no harm. Points 0 and 2 become free, the tick
    // then takes 0 for the revived player, and 1 was never released, which leaves 2 as the next
    // one.
    glass.ReleaseJumpPoint(-1);
    glass.ReleaseJumpPoint(0);
    glass.ReleaseJumpPoint(2);
    glass.TickPointJumpToRevive(0);
    EXPECT_EQ(glass.GetJumpPos().index, 2);
}

TEST_F(GlassBridgeTest, ARevivePutsTheHumanBackWhereItLastStood) {
    // With 0 the human falls on the very first jump and has to return to the start; with 2 it
    // returns to a panel.
    for (const int safeJumps : {0, 2}) {
        SCOPED_TRACE(safeJumps);
        Start();
        for (int i = 0; i < safeJumps; ++i) {
            Jump(true);
        }
        Reach("left");
        const Vec3 stood = Human().GetEntity().Position();
        Jump(false);
        ASSERT_TRUE(Loses(6));
        const BridgeStep& step = Steps().at(safeJumps);
        // Exactly one panel of the pair may break, the one jumped on.
        EXPECT_NE(step.LeftGlass->Broken(), step.RightGlass->Broken());
        game->Wait(1.5);
        EXPECT_LT(Camera::Main()->GetEntity().Position().y, 0) << "the view follows the fall";

        Revive();
        // The 1 stands for the revived human, who is not among the bots.
        const auto alive = 1 + std::ranges::count_if(Bots(), [](auto bot) { return bot->IsAlive; });
        EXPECT_TRUE(Playtest::ShowsText(std::to_string(alive) + "/6"));
        EXPECT_GT(Camera::Main()->GetEntity().Position().y, 0);
        game->Wait(2.5);
        EXPECT_LT(Distance(Human().GetEntity().Position(), stood), 0.15f);
        EXPECT_EQ(Human().CurrentStep(), safeJumps);
        EXPECT_EQ(LitSteps(), Steps().size());
        EXPECT_FALSE(Playtest::Shows("left"));
        game->Play(Goal::Win);
    }
}

TEST_F(GlassBridgeTest, DoingNothingLosesAndARevivedRoundCanBeWon) {
    Start();
    ASSERT_TRUE(Loses(46));
    Revive();
    EXPECT_FALSE(Playtest::Shows("left"));
    game->Play(Goal::Win);
}

TEST_F(GlassBridgeTest, RevivingAHumanWhoFinishedTooLateWins) {
    Start();
    // Starts at 1 to leave the last jump undone. It is made with two seconds on the clock, so the
    // human lands on the far side only after the time has run out.
    for (std::size_t i = 1; i < Steps().size(); ++i) {
        Jump(true);
    }
    WaitForClock("00:02");
    Jump(true);
    ASSERT_TRUE(Loses(2.5));
    Reach("revive");
    // The human is safe and yet the round is lost, which is the state in which a revive must win
    // at once.
    ASSERT_TRUE(Human().IsSafe());
    WatchVideo("revive");
    Reach("continue");
    EXPECT_EQ(game->RoundState(), Round::Won);
}

TEST_F(GlassBridgeTest, AReviveInMidAirEndsTheJump) {
    Start();
    Jump(true);
    Reach("left");
    const Vec3 stood = Human().GetEntity().Position();
    Jump(false);
    game->Wait(0.8);
    // Calls the loss and the revive back to back while the human is still in the air. The long
    // wait afterwards gives any remainder of the old jump time to move or kill the human.
    Controller().GameLose(MiniGame::LoseReason::TimeOut, 0);
    Controller().RevivePlayer();
    game->Wait(6.5);
    EXPECT_TRUE(Human().IsAlive);
    EXPECT_LT(Distance(Human().GetEntity().Position(), stood), 0.15f);
}

TEST_F(GlassBridgeTest, BotsKeepToStepsOfTheirOwnAndAllSurvivorsFinish) {
    Open(MiniGameMode::HOPSCOTCH);
    Press("tap_to_start");
    game->Wait(2);
    // With the weak panels broken the bots know the way; without the controller, the clock stands still.
    for (const BridgeStep& step : Steps()) {
        ContactListener& weak = step.LeftGlass->IsWeak() ? *step.LeftGlass : *step.RightGlass;
        weak.OnTriggerEnter(Human().GetEntity().Get<Collider>());
    }
    Controller().SetEnabled(false);

    const std::vector<Ref<BotBehavior>> bots = Bots();
    const auto allAcross = [&] {
        std::set<int> taken;
        for (const Ref<BotBehavior> bot : bots) {
            // Bots at step 0, in the air or already across may share a place, so they are left
            // out. For the rest, a failed insert means that two bots stand on one step.
            if (bot->CurrentStep() > 0 && !bot->IsJumping() && !bot->IsSafe()) {
                EXPECT_TRUE(taken.insert(bot->CurrentStep()).second);
            }
        }
        return std::ranges::all_of(bots, [](Ref<BotBehavior> bot) { return bot->IsSafe(); });
    };
    EXPECT_TRUE(game->WaitFor(allAcross, 90));
    EXPECT_EQ(game->RoundState(), Round::Running);
}

TEST_F(GlassBridgeTest, ABotThatIsStillJumpingIsPassedOver) {
    Start();
    // The first bot falls behind in its run-up, by more than a whole pass.
    BotBehavior& slow = *Bots().front();
    slow.GetEntity().Get<NavAgent>().SetSpeed(0.3f);
    game->Wait(6.5);
    ASSERT_TRUE(slow.IsJumping());
    // Had the slow one been sent again, the first step would be taken for this pass too.
    EXPECT_TRUE(Bots().at(1)->IsJumping());
}

}
