/*
 * Checks the walk along the beam: the distance covered, the tipping without taps, the drift that
 * changes sides, and the fall with its revive. The walker's balance is read directly, with 0 as
 * upright and a fall at about 1 to either side.
 */
#include "minigame/round/GamePlayManager.h"
#include "minigames/balance/PlayerController.h"
#include "tests/support/GameTest.h"

namespace {

class BalanceTest : public GameTest {
protected:
    // Looked up afresh at each call, since opening a game replaces the player; a balance round
    // must be running.
    static MiniGame::Balance::PlayerController& Walker() {
        return *MiniGame::RunningGame()->Player().As<MiniGame::Balance::PlayerController>();
    }
};

TEST_F(BalanceTest, WalksAsFarAtAnyFrameRate) {
    std::vector<float> reached;
    for (const int rate : {60, 30, 144}) {
        Launch({.framesPerSecond = rate});
        game->Open(MiniGameMode::Balance);
        const float start = Walker().GetEntity().Position().z;
        game->PlayFor(Goal::Win, 5);
        reached.push_back(Walker().GetEntity().Position().z - start);
        // The run at 60 frames per second comes first and is the measure for those at 30 and 144.
        EXPECT_NEAR(reached.back(), reached.front(), 0.1);
    }
    EXPECT_GT(reached.front(), 2.5);
}

TEST_F(BalanceTest, WithoutTapsFallsJustAfterASecond) {
    Open(MiniGameMode::Balance);
    Press("tap_to_start");
    game->Wait(0.95);
    EXPECT_TRUE(Walker().IsWalking());
    // The side is left open, so only the size counts. It grows by about 1 a second, and 0.15
    // seconds later the walker is down.
    EXPECT_NEAR(std::abs(Walker().Balance()), 0.95, 0.05);
    game->Wait(0.15);
    EXPECT_FALSE(Walker().IsWalking());
    EXPECT_EQ(game->RoundState(), Round::Lost);
}

TEST_F(BalanceTest, DriftTurnsSeveralTimesOnTheWayAndTheClockNeverStarts) {
    Open(MiniGameMode::Balance);
    int turns = 0;
    float before = 0;
    float drift = 0;
    while (game->RoundState() != Round::Won) {
        game->PlayFor(Goal::Win, 1.0 / 60);
        // The exchange returns the balance of the previous frame and stores the present one for
        // the next.
        const float step = Walker().Balance() - std::exchange(before, Walker().Balance());
        if (step != 0 && std::abs(step) < 0.1f) { // Anything larger is a tap.
            // Two steps in opposite directions have a negative product: 0.01 then -0.01 counts as
            // a turn. The first step is multiplied by 0 and never counts.
            turns += step * std::exchange(drift, step) < 0 ? 1 : 0;
        }
    }
    EXPECT_GE(turns, 3);
    EXPECT_FALSE(MiniGame::RunningGame()->IsGameStart());
}

TEST_F(BalanceTest, FallsOffTheBeamAndIsRevivedWhereItFellEvenOnceItIsGone) {
    Open(MiniGameMode::Balance);
    game->PlayFor(Goal::Win, 4);
    game->Play(Goal::Lose);
    const Vec3 fellAt = Walker().GetEntity().Position();
    game->Wait(2);
    EXPECT_LT(Walker().GetEntity().FindChild("Body")->Position().y, -3);
    game->Wait(2);
    // The fallen walker has been switched off by now, so the revive has to bring it back as well
    // as place it.
    EXPECT_FALSE(Walker().GetEntity().IsActive());

    WatchVideo("revive");
    EXPECT_LT(Distance(Walker().GetEntity().Position(), fellAt), 0.05f);
    EXPECT_NEAR(Walker().Balance(), 0, 0.05);
    game->Play(Goal::Win);
}

}
