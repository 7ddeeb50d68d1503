/*
 * Follows a round from its first touch to its result and on to the next game: the clock, pausing,
 * skipping, reviving, the elimination queue and the chain of games. Tests end rounds or send
 * events directly, then watch what the player would see along with time scale, coins and reported
 * level events. Several make two things happen at once, such as a win during a pause or under a
 * video, to show that the round is settled once and the game does not stay stuck. References to a
 * round become empty when it is replaced, which is how the tests notice the change.
 */
#include "engine/scene/Scenes.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/flow/GameManager.h"
#include "minigame/guards/EliminateManager.h"
#include "minigame/panels/PanelInfoBase.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace MiniGame;
using Playtest::Shows;
using Playtest::ShowsText;
using testing::ElementsAre;

class RoundTest : public GameTest {
protected:
    RoundTest() { Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT); }

    /// Each level event so far, as "start 1" or "quit 1".
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> events;
        for (const Json& event : AllEvents()) {
            if (event.Get<std::string>("name", "").starts_with("level_")) {
                const Json& params = event["params"];
                // A start event carries no reason, so the fallback word stands in for it.
                events.push_back(params.Get<std::string>("reason", "start") + " " + params["level"].As<std::string>());
            }
        }
        return events;
    }

    // Ties subscriptions to the life of the test, and also serves as a second sender of pause
    // requests.
    Lifetime listener;
};

TEST(HeadsUpTest, RoundsTheTimeBeforeSplittingIt) {
    // 59.7 becomes 60 before the split and so reads 01:00; splitting first would give 00:60.
    for (const auto& [seconds, text] :
         {std::pair{0.0f, "00:00"}, {59.7f, "01:00"}, {65.0f, "01:05"}, {600.0f, "10:00"}}) {
        EXPECT_EQ(PanelInfoBase::FormatTime(seconds), text);
    }
}

TEST_F(RoundTest, ClockWaitsForTheFirstTouchAnnouncesEachSecondAndTimesOut) {
    std::vector<float> announced;
    EventManager::OnUpdateTimeRemain.Subscribe(listener, [&](float seconds) { announced.push_back(seconds); });
    game->Wait(2);
    // No touch yet, so two seconds of waiting take nothing off the clock.
    EXPECT_TRUE(ShowsText("01:00"));

    game->Tap("joystick");
    game->Wait(60.1);
    // The full minute itself is not announced: the values run from 59 down to 0, which makes 60.
    ASSERT_EQ(announced.size(), 60U);
    EXPECT_EQ(announced.front(), 59);
    EXPECT_EQ(announced.back(), 0);
    EXPECT_THAT(LevelEvents(), ElementsAre("start 1", "timeout 1"));

    // The round is already lost, so a late win must not change the result.
    RunningGame()->GameWin();
    EXPECT_EQ(game->RoundState(), Round::Lost);
    game->Wait(2.3);
    // The controls leave at once, but the panel only comes between 2.3 and 2.6 seconds after the
    // loss.
    EXPECT_FALSE(Shows("pause") || Shows("MiniGame.PanelLose"));
    game->Until("MiniGame.PanelLose", 0.3);
}

TEST_F(RoundTest, ResumesOnlyWhenEverySenderHasWithdrawn) {
    game->Tap("joystick");
    game->Tap("pause");
    EventManager::OnGamePause(listener, true);
    // The same sender asks twice but counts once, so the single withdrawal below is enough.
    EventManager::OnGamePause(listener, true);
    Press("continue");
    game->Wait(3);
    // The pause panel has withdrawn its request, yet the listener still holds the round and the
    // clock stands still.
    EXPECT_TRUE(ShowsText("01:00"));
    EventManager::OnGamePause(listener, false);
    game->Wait(1.1);
    EXPECT_TRUE(ShowsText("00:59"));
}

TEST_F(RoundTest, SkipCountsAWinAndReportsTheSkippedGameAsQuitFirst) {
    game->Tap("joystick");
    // Just under five seconds after the first touch the skip button must still be hidden.
    game->Wait(4.8);
    EXPECT_FALSE(Shows("skip"));
    const MiniGameInfo& skipped = *GameManager::Instance->MiniGameInfo();
    const int next = GamePlayManager::Instance->NextGame()->ID();
    WatchVideo("skip");

    // The skipped game has to be closed as quit before the next one reports its start, or the
    // events would pair up wrongly.
    EXPECT_THAT(LevelEvents(), ElementsAre("start 1", "quit 1", fmt::format("start {}", next)));
    EXPECT_EQ(skipped.WinCount(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Shows("skip"));
}

TEST_F(RoundTest, ChainsEveryGameOnceAndEndsAtTheGameList) {
    // Repeats are kept here, so comparing the number of entries and the number of distinct ids
    // with the catalogue shows that each game came exactly once.
    std::multiset<int> played;
    do {
        played.insert(GameManager::Instance->MiniGameInfo()->ID());
        // A restart in between must neither use up a game nor draw the chain again.
        GamePlayManager::Instance->RestartGame();
        game->Frame();
    } while (GamePlayManager::Instance->StartNextGame());
    const auto& catalogue = DataManager::Instance->MiniGameContainerSO().MiniGamesInfo();
    EXPECT_EQ(played.size(), catalogue.size());
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), catalogue.size());
    Reach("game_GREEN_LIGHT_RED_LIGHT");
}

TEST_F(RoundTest, ResultOfAReplacedRoundOpensNoPanelButLiftsItsBlock) {
    // The round is replaced before its win panel can open. Neither panel nor coins may follow, and
    // the new round must accept touches.
    RunningGame()->GameWin();
    GamePlayManager::Instance->RestartGame();
    game->Wait(3);
    EXPECT_TRUE(Shows("joystick"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RoundTest, QueueEliminatesInOrderATenthApartAndTheGuardsFellEach) {
    std::vector<PlayerBase*> fallen;
    std::vector<double> times;
    EventManager::OnPlayerEliminate.Subscribe(listener, [&](PlayerBase& player) {
        fallen.push_back(&player);
        times.push_back(Time::Game());
    });
    const auto runners = RunningGame()->PlayersAlive();
    runners[2]->FinishChallenge();
    // Runner 2 has already finished and is spared, and the second tag of runner 3 is ignored. That
    // leaves 3, 1 and 4, in the order they were tagged.
    for (const std::size_t i : {3, 1, 2, 3, 4}) {
        EliminateManager::Instance->TagPlayer(*runners[i]);
    }
    game->Wait(1);

    ASSERT_THAT(fallen, ElementsAre(runners[3].Get(), runners[1].Get(), runners[4].Get()));
    // The range of 0.098 to 0.122 allows a delay of a tenth to end on a later frame.
    EXPECT_NEAR(times[2] - times[1], 0.11, 0.012);
    EXPECT_EQ(runners[4]->Anim().CurrentState(), CharacterAnimState::DIE);
    EXPECT_TRUE(ShowsText(fmt::format("{}/{}", runners.size() - 3, runners.size())));
}

TEST_F(RoundTest, PlayersLeftStopsAtZero) {
    PlayerBase& human = *RunningGame()->Player();
    const std::size_t total = RunningGame()->PlayersAlive().size();
    // Runs once more than there are players, so a counter without a floor would drop below zero.
    for (std::size_t i = 0; i <= total; ++i) {
        human.Eliminate();
        human.DelayDeactivePlayer(1);
        // Reviving has to cancel the delayed deactivation. The two seconds waited below would
        // otherwise see the player switched off.
        human.Revive();
    }
    game->Wait(2);
    EXPECT_TRUE(ShowsText(fmt::format("0/{}", total)));
    EXPECT_TRUE(human.IsActiveAndEnabled());
}

TEST_F(RoundTest, ReviveCountdownHoldsTheRoundOnRealTime) {
    game->Play(Goal::Lose);
    WatchVideo("revive");
    // Game time stands still at scale 0, so the numbers can only advance on real time.
    for (const char* number : {"3", "2", "1", "0"}) {
        EXPECT_TRUE(ShowsText(number));
        EXPECT_EQ(Time::Scale(), 0);
        game->Wait(1);
    }
    EXPECT_EQ(Time::Scale(), 1);
    // A revive is reported as a new start of the same level.
    EXPECT_THAT(LevelEvents(), ElementsAre("start 1", "fail 1", "start 1"));
}

TEST_F(RoundTest, ARoundThatEndsAsThePauseOpensCanStillBeResumed) {
    game->Tap("pause");
    RunningGame()->GameWin();
    Press("continue");
    Reach("x3", 5);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RoundTest, APanelThatIsHidingAnswersNoTouch) {
    // The second opening shows that the block put on while hiding is lifted again.
    for (int opening = 0; opening < 2; ++opening) {
        Press("pause");
        game->Wait(0.5);
        game->Tap("continue");
        // The panel is still on screen while it fades, but neither its buttons nor the joystick
        // beneath can be reached.
        ASSERT_TRUE(Shows("MiniGame.PanelPause"));
        EXPECT_FALSE(Shows("continue") || Shows("home") || Shows("joystick"));
    }
}

TEST_F(RoundTest, SkipEndsAReviveCountdown) {
    game->Tap("joystick");
    Reach("skip");
    RunningGame()->GameLose(LoseReason::Fail);
    WatchVideo("revive");
    const Ref<MiniGameController> skipped = RunningGame();
    WatchVideo("skip");
    EXPECT_FALSE(skipped);
    EXPECT_FALSE(Shows("MiniGame.PanelRevive"));
    // The countdown had stopped time; ending it by a skip must start time again for the next game.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RoundTest, ARoundWonAsItsSkipVideoOpensCountsOnce) {
    game->Tap("joystick");
    const MiniGameInfo& skipped = *GameManager::Instance->MiniGameInfo();
    Press("skip");
    const Ref<MiniGameController> round = RunningGame();
    // The win arrives while the skip video is open. Both would count a win, but only one may be
    // recorded.
    round->GameWin();
    game->Until("ad_close");
    Reach("pause");
    EXPECT_FALSE(round);
    EXPECT_EQ(skipped.WinCount(), 1);
}

TEST_F(RoundTest, NetworkLossAndTheBackgroundHoldUpAResultOrACountdownAndNoMore) {
    WriteDataFile("remote_config.json", R"({"offline_play_on_off": true})");
    // The fixture has already opened a game, so it is opened again for the new configuration to be
    // read.
    Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
    // Loses the network, spends a minute in the background and checks that time is held before the
    // network returns. Used at each stage between a result and the next running round.
    const auto interrupt = [this] {
        game->SetNetwork(false);
        game->Wait(1);
        game->Background(60);
        game->Wait(1);
        EXPECT_EQ(Time::Scale(), 0);
        game->SetNetwork(true);
    };
    RunningGame()->GameLose(LoseReason::Fail);
    interrupt();
    WatchVideo("revive");
    interrupt();
    Reach("joystick");
    EXPECT_TRUE(game->WaitFor([] { return Time::Scale() == 1; }, 5));

    RunningGame()->GameWin();
    interrupt();
    Press("continue");
    interrupt();
    Reach("pause");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Time::Scale(), 1);
}

}
