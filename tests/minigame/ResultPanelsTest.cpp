/*
 * Plays the panels that follow a won or lost round: the win panel with its triple and lucky
 * videos, the skin offer behind it, and the revive and retry choices after a loss. Rounds are
 * ended directly on the controller, after which the tests press buttons by name and wait for the
 * next one to show. Coins, worn skin and offer progress are read from the game's own stores, which
 * carry over from one round to the next. Cases that need a clean start therefore close the game
 * and delete its save first.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Static.h"
#include "foundation/flow/GameManager.h"
#include "minigame/results/PanelWin.h"
#include "minigame/round/GamePlayManager.h"
#include "tests/support/GameTest.h"

namespace {

using namespace MiniGame;
using Playtest::Shows;
using Playtest::ShowsText;

class ResultPanelsTest : public GameTest {
protected:
    ResultPanelsTest() { Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT); }

    void Win() {
        // Ending the round on the controller skips the play itself. The wait for the button and
        // the extra second let the win panel finish opening before a test touches it.
        RunningGame()->GameWin();
        Reach("continue");
        game->Wait(1);
    }

    /// Wins a fresh round and goes on to the skin offer, until its ways out show.
    void OpenOffer() {
        // Opens the game anew each time, while saved coins, skins and progress stay, so repeated
        // calls act like repeated launches.
        Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
        Win();
        Press("no_thanks");
        Reach("unlock_video");
        Reach("no_thanks");
    }

    // Gives 0 when no skin has been stored under the key.
    static int OfferedSkin(const char* key) { return SaveStore::Get(key, 0); }
    static int WornSkin() { return DataManager::Instance->PlayerData().SelectedSkinID; }
    static bool IsLive(const char* button) {
        return Scenes::Active().FindChild(button)->Get<Button>().IsInteractable();
    }
};

TEST(LuckyBarTest, BandsIncludeTheirOuterEdge) {
    // The sign of the position does not count: -60 still pays 5, as the inner band ends at 60,
    // while 61 already falls in the next. In the same way 164 still pays 4 and 270 still pays 3.
    for (const auto& [x, multiplier] :
         {std::pair{0.0f, 5}, {-60.0f, 5}, {61.0f, 4}, {164.0f, 4}, {270.0f, 3}, {-300.0f, 2}}) {
        EXPECT_EQ(PanelWin::LuckyMultiplier(x), multiplier) << x;
    }
}

TEST_F(ResultPanelsTest, TripleIsPaidOnceAndOnlyForAWholeVideo) {
    Win();
    Press("x3");
    // Giving up the video must leave only the 100 coins of the win itself.
    game->Until("ad_abort");
    game->Tap("ad_abort");
    game->Wait(5);
    EXPECT_EQ(Coins(), 100);

    WatchVideo("x3");
    // The video brings the total to three times the win, not 300 on top of it.
    EXPECT_EQ(Coins(), 300);
    // The button may still be on screen while the panel leaves. Another tap must not start a
    // second video, which would leave the app paused.
    if (Shows("x3")) {
        game->Tap("x3");
    }
    game->Wait(1);
    EXPECT_FALSE(App::IsPaused());
}

TEST_F(ResultPanelsTest, LuckyBarPaysWhatItShowedWhenItsVideoBeganAndMovesOn) {
    Win();
    // The multiplier shown changes as the bar moves, so the video is started just when the button
    // offers 500, five times the win.
    ASSERT_TRUE(game->WaitFor([] { return ShowsText("500"); }, 2));
    WatchVideo("lucky");
    // The lucky payment comes on top of the win: 100 + 500.
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(Shows("no_thanks"));
    EXPECT_FALSE(IsLive("lucky"));
    EXPECT_FALSE(IsLive("x3"));
    Reach("unlock_video", 3);

    Press("no_thanks");
    Reach("pause");
    Win();
    // The button was switched off by the payment above, so a later win has to switch it on again.
    EXPECT_TRUE(IsLive("lucky"));
}

TEST_F(ResultPanelsTest, LuckyButtonStaysLiveWhenItsVideoPaysNothing) {
    struct Case {
        const char* name;
        const char* platform;
        bool givenUp;
    };
    for (const auto& [name, platform, givenUp] : {Case{"given up", "{}", true},
                                                  {"failing to show", R"({"ad_show_fails": true})", false},
                                                  {"none to show", R"({"ad_fill": false})", false}}) {
        SCOPED_TRACE(name);
        // The running game is closed before its save is deleted, and the platform file is written
        // before the next launch reads it. Without a fresh save the coins of earlier cases would
        // add up and the check for exactly 100 would fail.
        game.reset();
        std::filesystem::remove(data.Path() / "save.db");
        WriteDataFile("platform.json", platform);
        Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
        Win();
        Press("lucky");
        // Only in this case does a video open at all, so only here is there one to give up.
        if (givenUp) {
            game->Until("ad_abort");
            game->Tap("ad_abort");
        }
        game->Wait(3);
        EXPECT_EQ(Coins(), 100);
        EXPECT_TRUE(Shows("no_thanks"));
        EXPECT_TRUE(IsLive("lucky"));
    }
}

TEST_F(ResultPanelsTest, ContinueStartsTheDrawnGameWithTouchesFree) {
    // Noted before the win, to show that the game announced as next is the one that really starts.
    const MiniGameInfo* next = GamePlayManager::Instance->NextGame();
    Win();
    Press("continue");
    Reach("pause");
    EXPECT_EQ(GameManager::Instance->MiniGameInfo(), next);
    EXPECT_EQ(Coins(), 100);
    // Continuing goes past the skin offer, so no progress towards a skin is added.
    EXPECT_EQ(Static::UnlockSkinProgress(), 0);
}

TEST_F(ResultPanelsTest, LossOffersAReviveForFiveSecondsAndThenTheWaysOn) {
    // The reference becomes empty once its round is destroyed, which later shows that trying again
    // built a new round.
    const Ref<MiniGameController> lost = RunningGame();
    const MiniGameInfo* next = GamePlayManager::Instance->NextGame();
    lost->GameLose(LoseReason::Fail);
    Reach("revive");
    // The checks sit on both sides of the five seconds: at about 4.8 the other choices are still
    // hidden, and at about 5.4 the revive is gone.
    game->Wait(4.8);
    EXPECT_FALSE(Shows("try_again"));
    game->Wait(0.6);
    EXPECT_FALSE(Shows("revive"));

    Press("try_again");
    Reach("joystick");
    EXPECT_FALSE(lost);
    EXPECT_EQ(Events("game_Green_Light_Red_Light_try_again").size(), 1U);

    RunningGame()->GameLose(LoseReason::Fail);
    WatchVideo("next_game");
    Reach("pause");
    // The drawn game outlives the retry: it is still the one noted before the first loss.
    EXPECT_EQ(GameManager::Instance->MiniGameInfo(), next);
}

TEST_F(ResultPanelsTest, OfferKeepsItsSkinsAcrossLaunchesAndCyclesThroughAHundredPercent) {
    OpenOffer();
    const int purchase = OfferedSkin("Pending_purchase_skin_id");
    const int progress = OfferedSkin("Pending_unlock_skin_id");
    EXPECT_NE(purchase, progress);
    // The first offer has already brought progress to 20, and each further one adds 20.
    for (const float expected : {40.0f, 60.0f, 80.0f, 100.0f}) {
        OpenOffer();
        EXPECT_EQ(Static::UnlockSkinProgress(), expected);
        EXPECT_EQ(OfferedSkin("Pending_unlock_skin_id"), progress);
    }
    Press("no_thanks");
    Reach("pause");
    Win();
    // Winning alone does not move the progress; the step comes with the offer. From 100 it starts
    // over, so the next offer shows 20% again.
    EXPECT_EQ(Static::UnlockSkinProgress(), 100);
    Press("no_thanks");
    Reach("unlock_video");
    EXPECT_TRUE(ShowsText("20%"));
    EXPECT_EQ(OfferedSkin("Pending_purchase_skin_id"), purchase);
}

TEST_F(ResultPanelsTest, VideosAddProgressAndThenUnlock) {
    // The offer adds 20 to the 40 set here and the first video another 20, which gives the 80%
    // shown. The second video reaches 100, which unlocks the skin, puts it on and clears the
    // progress.
    Static::SetUnlockSkinProgress(40);
    OpenOffer();
    WatchVideo("unlock_video");
    EXPECT_TRUE(ShowsText("80%"));
    WatchVideo("unlock_video");
    EXPECT_EQ(WornSkin(), OfferedSkin("Pending_unlock_skin_id"));
    EXPECT_EQ(Static::UnlockSkinProgress(), 0);
    Press("close");
    Reach("quick_play");
}

TEST_F(ResultPanelsTest, BuyingNeedsTheCoins) {
    OpenOffer();
    game->Tap("buy");
    EXPECT_EQ(Coins(), 100);

    const SkinInfo& skin = DataManager::Instance->SkinInfoSO().GetSkin(OfferedSkin("Pending_purchase_skin_id"));
    // Adds exactly the price to the 100 coins already there, so a purchase that takes the right
    // amount leaves 100 again.
    DataManager::Instance->CurrencyData().UpdateCoin(skin.Price(), 0);
    game->Tap("buy");
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(skin.IsUnlocked());
    EXPECT_EQ(WornSkin(), skin.Id());
    // One event for two taps: the attempt without enough coins is not reported.
    EXPECT_EQ(Events("game_Green_Light_Red_Light_buy").size(), 1U);
}

TEST_F(ResultPanelsTest, ANewSkinMakesRoomForTheAdOfAPaidPlayer) {
    for (const bool isPaid : {false, true}) {
        game.reset();
        std::filesystem::remove(data.Path() / "save.db");
        WriteDataFile("platform.json", isPaid ? R"({"media_source": "applovin_int"})" : "{}");
        OpenOffer();
        // Set after the offer has opened and added its own step, so that a single video completes
        // the remaining 20.
        Static::SetUnlockSkinProgress(80);
        WatchVideo("unlock_video");
        Entity& panel = *Scenes::Active().FindChild("skin unlocked panel");
        EXPECT_EQ(panel.FindChild("native ad slot")->IsActive(), isPaid);
        // When the ad slot is active, the skin moves up and shrinks to make room for it.
        EXPECT_FLOAT_EQ(panel.FindChild("skin")->LocalPosition().y, isPaid ? 280 : -10);
        EXPECT_FLOAT_EQ(panel.FindChild("skin")->LocalScale().x, isPaid ? 0.725f : 1);
    }
}

TEST_F(ResultPanelsTest, LastLockedSkinIsOfferedAloneAndThenNone) {
    const auto& skins = DataManager::Instance->SkinInfoSO().SkinsInfo();
    // Unlocks all skins but the last. Writing i + 1 on the left also keeps the bound from wrapping
    // around on an empty list, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < skins.size(); ++i) {
        skins[i].SetUnlocked(true);
    }
    OpenOffer();
    // The last locked skin goes to the progress offer, so nothing remains to sell for coins.
    EXPECT_FALSE(Shows("buy"));

    DataManager::Instance->SkinInfoSO().SkinsInfo().back().SetUnlocked(true);
    Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
    Win();
    // With no skin left to offer, declining leads straight into the next round.
    Press("no_thanks");
    Reach("pause");
}

TEST_F(ResultPanelsTest, NoControlOfTheOfferOrTheLossTouchesTheMediumRectangle) {
    // Compares the screen rectangles of the named controls with that of the ad. Both must be found
    // among the receivers that can be touched now, so a hidden or covered control fails the check
    // instead of passing unnoticed. A failed ASSERT leaves only this lambda, and the test goes on.
    const auto expectClear = [](std::initializer_list<std::string_view> controls) {
        const std::vector<Ui::Receiver> reachable = Ui::ReachableReceivers();
        const auto ad = std::ranges::find(reachable, "ad_mrec", &Ui::Receiver::name);
        ASSERT_NE(ad, reachable.end());
        for (const std::string_view control : controls) {
            const auto found = std::ranges::find(reachable, control, &Ui::Receiver::name);
            ASSERT_NE(found, reachable.end()) << control;
            EXPECT_FALSE(found->screenRect.Overlaps(ad->screenRect)) << control;
        }
    };
    // The width stays the same while the shape goes from 3:4 through 9:16 to 3:7.
    for (const Vec2& screen : {Vec2{540, 720}, Vec2{540, 960}, Vec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Launch({.app = {.screenSize = screen}});
        game->Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
        Win();
        Press("no_thanks");
        Reach("unlock_video");
        Reach("no_thanks");
        game->Wait(1);
        expectClear({"buy", "unlock_video", "no_thanks", "home"});

        Launch({.app = {.screenSize = screen}});
        game->Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
        RunningGame()->GameLose(LoseReason::Fail);
        Reach("revive");
        game->Wait(1);
        expectClear({"revive", "home"});
        // The revive offer has to run out before these buttons appear, hence the longer limit.
        Reach("try_again", 6);
        game->Wait(1);
        expectClear({"try_again", "next_game", "home"});
    }
}

}
