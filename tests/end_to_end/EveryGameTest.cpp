#include "engine/scene/World.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace {

/// What must hold for each game in the table of playable games.
class EveryGameTest : public GameTest, public testing::WithParamInterface<Playtest::PlayableGame> {
protected:
    static const MiniGameInfo& Entry() {
        return DataManager::Instance->MiniGameContainerSO().GetMiniGame(GetParam().mode);
    }
};

TEST_P(EveryGameTest, IsWonByTouchesAndPays) {
    Open(GetParam().mode);
    EXPECT_EQ(game->RoundState(), Round::Waiting);
    game->Play(Goal::Win);
    Reach("continue");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Entry().WinCount(), 1);
}

TEST_P(EveryGameTest, IsLostOnDemandAndWonAfterARevive) {
    Open(GetParam().mode);
    game->Play(Goal::Lose);
    EXPECT_EQ(Entry().LoseCount(), 1);
    Revive();
    game->Play(Goal::Win);
    EXPECT_EQ(Entry().LoseCount(), 0);
}

TEST_P(EveryGameTest, LeavesNothingBehindWhenLeftInMidRound) {
    Open(GetParam().mode);
    game->PlayFor(Goal::Win, 4);
    Press("pause");
    Press("home");
    Reach("quick_play");
    game->Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Playtest::Sounds(), std::vector<std::string>{"Music_Home"});
    EXPECT_FALSE(System::Get<World>().Root().FindChild("human"));
}

INSTANTIATE_TEST_SUITE_P(, EveryGameTest,
                         testing::ValuesIn(Playtest::PlayableGames().begin(), Playtest::PlayableGames().end()),
                         [](const auto& row) { return std::string(ToString(row.param.mode)); });

}
