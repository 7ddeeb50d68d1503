/*
 * Plays the game from end to end: one long scripted run through the games, a purchase and a
 * relaunch, and then random play from fixed seeds.
 */
#include "foundation/flow/GameManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driver/RandomPlayer.h"

namespace {

using WholeGameTest = GameTest;

TEST_F(WholeGameTest, FirstLaunchChainsAllTwelveGamesAndItsWinningsBuyASkinThatIsKept) {
    Launch();
    game->Tap("quick_play");
    std::set<int> played;
    for (int round = 0; round < 12; ++round) {
        Reach("pause");
        played.insert(GameManager::Instance->MiniGameInfo()->ID());
        game->WinRound();
        Press("continue");
    }
    Reach("game_GREEN_LIGHT_RED_LIGHT");
    // A set drops repeats, so twelve entries after twelve rounds prove that no game came up twice.
    EXPECT_EQ(played.size(), 12U);
    // Each win pays 100 coins.
    EXPECT_EQ(Coins(), 1200);

    Press("close");
    Press("shop");
    Press("next_skin");
    Press("buy");
    Reach("PanelUnlockSkin");

    Launch();
    const SkinInfo& bought = DataManager::Instance->SkinInfoSO().SkinsInfo().at(1);
    EXPECT_TRUE(bought.IsUnlocked());
    EXPECT_EQ(DataManager::Instance->PlayerData().SelectedSkinID, bought.Id());
    EXPECT_EQ(Coins(), 1200 - bought.Price());
    for (const MiniGameInfo& entry : DataManager::Instance->MiniGameContainerSO().MiniGamesInfo()) {
        EXPECT_EQ(entry.WinCount(), 1) << entry.GameName();
    }
}

/// Between them these seeds are organic and paid, with ads that fill, do not fill, and fail to show.
class RandomPlayerTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlayerTest, FindsNothingWrong) {
    const TemporaryDirectory data;
    // There is nothing to assert here: the random player does its own checking over 150 steps of
    // play.
    Playtest::RandomPlayer(GetParam(), data.Path()).Play(150);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayerTest, testing::Values(1, 2, 3, 4));

}
