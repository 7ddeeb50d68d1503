/*
 * Covers the path from choosing a game to having its scene on screen: random choice, win and loss
 * counters, loading with and without a fade, the start-up redirect and the multi-touch guard. The
 * fixture registers empty scenes and builds a data manager, a game manager and a scene loader with
 * a black cover image. Tests act on these and let frames run, since a requested scene becomes
 * active only then.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/flow/AutoLoadScene.h"
#include "foundation/flow/DisableMultitouch.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "tests/foundation/FoundationTest.h"

#include <climits>
#include <set>

namespace {

/// The scene table lacks `LOADING`.
class FlowTest : public FoundationTest {
protected:
    FlowTest() {
        // "Other" is registered as a scene but missing from the loader's table below, so the
        // start-up test can use it as a foreign scene.
        for (const char* name : {"0_Init", "Home", "MiniGame", "Other"}) {
            Scenes::Register(name, [](Entity&) {});
        }
        AddDataManager();
        game = Spawn().Add<GameManager>();
        Entity& global = Spawn();
        Canvas& canvas = global.Add<Canvas>();
        cover = global.AddChild("cover").Add<Image>();
        const SceneContainerSO scenes({{SceneEnum::HOME, "Home"}, {SceneEnum::MINI_GAME, "MiniGame"}});
        loader = global.Add<LoadSceneManager>({.scenes = scenes, .canvas = canvas, .black = cover});
        global.Add<GlobalObject>({.loadSceneManager = loader});
    }

    Ref<GameManager> game;
    Ref<LoadSceneManager> loader;
    Ref<Image> cover;
};

TEST_F(FlowTest, StartingAGameUnblocksTouchesOnceItsSceneIsThere) {
    std::vector<std::string> unblockedIn;
    // Stores the active scene's name at the moment of an unblock. The single entry "MiniGame"
    // therefore shows that no block was sent and that the unblock waited for the scene.
    Global::EventManager::BlockUIRaycast.Subscribe(
        owner, [&](bool block) { unblockedIn.push_back(block ? "blocked" : Scenes::ActiveName()); });
    // The level is the id of the chosen game as text: "0" before a choice, "7" for Balance.
    EXPECT_EQ(game->GetGameLevel(), "0");
    game->StartGame(MiniGameMode::Balance);
    RunFrames(5);
    EXPECT_EQ(unblockedIn, std::vector<std::string>{"MiniGame"});
    EXPECT_EQ(game->GetGameLevel(), "7");
    EXPECT_FALSE(SaveStore::Has("First_time_play_random"));
}

TEST_F(FlowTest, OnlyTheFirstRandomChoiceAvoidsTheHardGames) {
    std::set<int> first, later;
    for (int i = 0; i < 40; ++i) {
        game->SelectGameRandom();
        first.insert(game->MiniGameInfo()->ID());
        game->SelectGameRandom();
        later.insert(game->MiniGameInfo()->ID());
        // Setting the flag makes the next round's pick count as a first one again. In the first
        // round the key is absent, which has the same effect. Without this line, only one pick of
        // the 40 rounds would be a first one.
        SaveStore::Set("First_time_play_random", true);
    }
    EXPECT_EQ(first, std::set{7});
    // 40 even draws from three games would miss one of them less than once in a million runs.
    EXPECT_EQ(later, (std::set{4, 5, 7}));
}

TEST_F(FlowTest, CountersAndTheSkinAreStoredAndAReviveTakesBackALoss) {
    using Events = MiniGame::EventManager;
    game->SelectGame(MiniGameMode::Balance);
    // Skin 2 starts locked, and a locked selection is replaced by the default at the next launch,
    // so it has to be unlocked for the choice to survive Restart().
    DataManager::Instance->SkinInfoSO().GetSkin(2).SetUnlocked(true);
    // The order gives two wins. The losses go 1, 0, 1, as the revive takes back the first one.
    for (const Signal<>* event :
         {&Events::OnGameWin, &Events::OnGameLose, &Events::OnPlayerRevive, &Events::OnGameLose, &Events::OnGameWin}) {
        (*event)();
    }
    game->EquipSkin(2);
    Restart();
    EXPECT_EQ(SaveStore::Get("Mini_game_Balance_win_count", 0), 2);
    EXPECT_EQ(SaveStore::Get("Mini_game_Balance_lose_count", 0), 1);
    EXPECT_EQ(DataManager::Instance->PlayerData().SelectedSkinID, 2);
}

TEST_F(FlowTest, CountersStopAtTheirLimits) {
    using Events = MiniGame::EventManager;
    const MiniGameInfo& balance = game->SelectGame(MiniGameMode::Balance);
    balance.SetWinCount(INT_MAX);
    balance.SetLoseCount(INT_MAX);
    Events::OnGameWin();
    Events::OnGameLose();
    EXPECT_EQ(balance.WinCount(), INT_MAX);
    EXPECT_EQ(balance.LoseCount(), INT_MAX);
    // The number of plays also stops at INT_MAX, although wins and losses together would exceed
    // it.
    EXPECT_EQ(balance.PlayCount(), INT_MAX);

    balance.SetLoseCount(0);
    // With no loss to take back, the counter stays at 0 and does not become -1.
    Events::OnPlayerRevive();
    EXPECT_EQ(balance.LoseCount(), 0);
    EXPECT_FALSE(log.Contains("cannot be true"));
}

TEST_F(FlowTest, AFailedLoadIsLoggedAndNeitherCallsBackNorCoversTheScreen) {
    // Fails the test if a failed load or unload calls back.
    const Action never{owner, [] { ADD_FAILURE(); }};
    loader->LoadSceneAsync(SceneEnum::LOADING, never);
    loader->LoadSceneFade(SceneEnum::LOADING);
    // HOME is in the table, but this test never loaded it, so the unloading fails. The two loads
    // fail because LOADING has no entry.
    loader->UnloadSceneAsync(SceneEnum::HOME, never);
    RunSeconds(1);
    EXPECT_EQ(log.Count("Load scene failed with error\n"), 2);
    EXPECT_EQ(log.Count("Unload scene failed with error\n"), 1);
    EXPECT_FALSE(cover->IsEnabled());
}

TEST_F(FlowTest, AFadeSwitchesWhileTheScreenIsBlack) {
    loader->LoadSceneFade(SceneEnum::HOME);
    // Stops at the first moment the new scene is active, so the next lines see the cover as it was
    // during the switch.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Home"; }));
    EXPECT_TRUE(cover->IsEnabled());
    EXPECT_NEAR(cover->Alpha(), 1, 0.02);
    RunSeconds(0.3);
    EXPECT_FALSE(cover->IsEnabled());
}

TEST_F(FlowTest, TheStartUpHookRedirectsOnlyTheGamesOwnScenes) {
    for (const auto& [first, reached] : {std::pair{"Home", "0_Init"}, {"Other", "Other"}}) {
        Scenes::LoadAsync(first);
        // RunRequests completes the load without running frames, so the hook below finds the
        // intended scene active.
        Scenes::RunRequests();
        Nimbo::AutoLoadScence::AutoLoadScene::RuntimeEditorInitialize();
        // A redirect asked for by the hook is carried out in these frames: "Home" gives way to
        // "0_Init", and "Other" stays.
        RunFrames();
        EXPECT_EQ(Scenes::ActiveName(), reached);
    }
}

TEST_F(FlowTest, ASecondFingerTurnsMultiTouchOff) {
    const Ref<DisableMultitouch> guard = Spawn().Add<DisableMultitouch>();
    Input::TouchDown(0, {10, 10});
    // One finger and a scene change leave multi-touch on.
    loader->LoadSceneAsync(SceneEnum::HOME);
    RunFrames(2);
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    Input::TouchDown(1, {90, 90});
    RunFrames();
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    // The guard removes itself once it has switched multi-touch off.
    EXPECT_FALSE(guard);
}

}
