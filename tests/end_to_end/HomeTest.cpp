/*
 * Plays the home screen, shop, game list and settings through real touches and checks both what is
 * shown and what is saved. A test launches the game, sometimes twice so that a balance is stored
 * first, then drives it by button names, with waits for animations between presses. Results are
 * read from the running singletons, the event log and the store, so a helper that uses them needs
 * a launched game. Two touch conventions meet here: scene places count y from the bottom, the
 * driver's from the top, and PlaceOf converts between them.
 */
#include "content/home/TopBar.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/Ui.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/settings/StoredSwitch.h"
#include "foundation/ui/UIManager.h"
#include "home/MiniGameUIItem.h"
#include "home/PanelShop.h"
#include "home/PanelUnlockSkin.h"
#include "home/SkinItemUI.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/ads/BannerSpace.h"
#include "services/rating/RatingGate.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

#include <fmt/core.h>

namespace {

using Playtest::Shows;
using Playtest::ShowsText;

// Written to platform.json before a launch, this makes the player a paid one; an empty object
// stands for the others.
constexpr std::string_view kPaidPlayer = R"({"media_source": "applovin_int"})";

class HomeTest : public GameTest {
protected:
    static const SkinInfo& Skin(std::size_t index) { return DataManager::Instance->SkinInfoSO().SkinsInfo().at(index); }
    static int Worn() { return DataManager::Instance->PlayerData().SelectedSkinID; }
    static int Centered() { return UIManager::Instance->Get<Home::PanelShop>().CenteredItem().SkinInfo().Id(); }
    static EStatusAds Banners() { return GlobalObject::Instance->Advertising()->Status(); }
    static Entity& Named(std::string_view name) { return *Scenes::Active().FindChild(name); }
    static bool ShowsDot() { return Named("notification dot").IsActive(); }

    /// In the driver's pixels.
    static Vec2 PlaceOf(std::string_view button) {
        // Throws when no such button can be found, so a wrong name ends the test instead of
        // touching a random place.
        const Vec2 center = Touches::Find(button).value();
        // On a screen 960 high, a button 900 above the bottom is touched at 60 from the top.
        return {center.x, Screen::Size().y - center.y};
    }

    void LaunchWithCoins(int coins, Vec2 screen = {540, 960}) {
        Launch();
        // UpdateCoin takes a change, not a balance: with 0 coins held, asking for 200 adds 200.
        // The game is then launched again, so the test starts from a balance that was read back
        // from the store.
        DataManager::Instance->CurrencyData().UpdateCoin(coins - Coins());
        Launch({.app = {.screenSize = screen}});
    }

    /// Presses each in turn, and lets its animation end.
    void Go(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            Press(button);
            // A press during the previous panel's animation could miss its button, so each gets
            // 0.7 seconds to finish.
            game->Wait(0.7);
        }
    }

    /// Taps the place of a button again and again, whatever comes to be there.
    void Hammer(std::string_view button, int taps) {
        // Looked up once, before the first tap, because the button may be gone by the second.
        const Vec2 place = PlaceOf(button);
        for (int i = 0; i < taps; ++i) {
            game->Down(place);
            game->Up();
        }
    }

    void Drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 20;
        game->Down(from);
        for (int step = 1; step <= kSteps; ++step) {
            // The cast keeps the fraction: as whole numbers, 1 / 20 up to 19 / 20 would be 0 and
            // the finger would jump at the last step.
            game->Move(Lerp(from, to, static_cast<float>(step) / kSteps));
        }
        // The finger rests before it lifts, and the second after that gives the list time to
        // settle.
        game->Wait(0.3);
        game->Up();
        game->Wait(1);
    }

    void ExpectToStayInOneGameScene() {
        Reach("MiniGame");
        // The reference goes empty when its entity is destroyed, so a second load of the same
        // scene within five seconds is noticed even though the new scene looks alike.
        const Ref<Entity> scene = Scenes::Active();
        game->Wait(5);
        EXPECT_TRUE(scene) << "The scene was loaded again";
        EXPECT_TRUE(Shows("pause")) << "Touches are still blocked";
    }
};

TEST_F(HomeTest, SkinsAndSwitchesAreStillThereAtTheNextLaunch) {
    LaunchWithCoins(200);
    EXPECT_TRUE(ShowsDot());
    Go({"shop"});
    EXPECT_FALSE(Shows("prev_skin"));
    EXPECT_EQ(AdsManager::Instance->Location(), AdLocation::Shop);

    // The first skin for sale costs 200, so this purchase leaves exactly 0 coins and puts the skin
    // on at once.
    Go({"next_skin", "buy"});
    EXPECT_TRUE(Shows("PanelUnlockSkin"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Worn(), 1);
    Go({"close", "next_skin"});
    // With no coins left, the next skin can only come from a video.
    WatchVideo("unlock_video");
    EXPECT_TRUE(Shows("PanelUnlockSkin"));
    EXPECT_EQ(Worn(), 2);
    // Wearing skin 1 again while skin 2 was the last unlocked lets the next launch tell the worn
    // skin from the newest one.
    Go({"close", "prev_skin", "equip"});
    EXPECT_EQ(Events("click_char_Hatchling_shop").size(), 1U);

    // One press each turns music and haptics off; sound is left alone so that the relaunch can
    // show the switches are stored separately.
    Go({"close", "settings", "music", "haptic", "close"});
    EXPECT_FALSE(ShowsDot());
    EXPECT_EQ(Banners(), EStatusAds::Collap);
    EXPECT_EQ(AdsManager::Instance->Location(), AdLocation::Home);

    Launch();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Skin(1).IsUnlocked() && Skin(2).IsUnlocked() && !Skin(3).IsUnlocked());
    EXPECT_TRUE(StoredSwitch::IsOn(TypeToogle::ToogleSound));
    EXPECT_FALSE(StoredSwitch::IsOn(TypeToogle::TooggleMusic) || StoredSwitch::IsOn(TypeToogle::ToogleHapic));
    Go({"settings"});
    EXPECT_EQ(std::ranges::count(Ui::VisibleTexts(), "OFF"), 2);
    Go({"close", "shop"});
    EXPECT_EQ(Centered(), 1);
    EXPECT_TRUE(ShowsText("Equipped"));
}

TEST_F(HomeTest, SavedValuesThatCannotBeTrueAreNeitherShownNorPlayed) {
    Launch();
    // The bad values go in while the game runs, and the launch that follows has to cope with
    // reading them.
    SaveStore::SetRaw("CustomData_CurrencyData", R"({"_coin":-50})");
    SaveStore::SetRaw("CustomData_PlayerData", R"({"SelectedSkinID":5})");
    SaveStore::SetRaw("Mini_game_GREEN_LIGHT_RED_LIGHT_win_count", "-5");
    Launch();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Worn(), 0);
    // The worn id and the skin looked up from it both fall back to the first skin.
    EXPECT_EQ(DataManager::Instance->SkinInfoSO().GetPlayerSkin().Id(), 0);
    Go({"games"});
    EXPECT_FALSE(ShowsText("-5"));
    // The rejected text is not lost: it is kept under the same key with "_backup" added.
    EXPECT_EQ(SaveStore::GetRaw("Mini_game_GREEN_LIGHT_RED_LIGHT_win_count_backup"), "-5");
    Go({"close", "shop"});
    EXPECT_EQ(Centered(), 0);
    EXPECT_TRUE(ShowsText("Equipped"));
    EXPECT_FALSE(ShowsText("-50"));
}

TEST_F(HomeTest, AVideoLeftEarlyUnlocksNothing) {
    Launch();
    Go({"shop", "next_skin", "unlock_video"});
    game->Tap("ad_abort");
    game->Wait(1);
    // The reward depends on watching to the end, and the offer stays on the button for another
    // try.
    EXPECT_FALSE(Skin(1).IsUnlocked());
    EXPECT_TRUE(Shows("unlock_video"));
}

TEST_F(HomeTest, TheGreyBuyButtonTellsWhatIsMissingAndOffersAGame) {
    LaunchWithCoins(25);
    Go({"shop", "next_skin", "buy"});
    EXPECT_TRUE(ShowsText("12%")) << "12.5 rounds to the even number";
    // 25 of 200 coins are 0.125 of the price, so the part marked as missing fills the other 0.875.
    // The press itself takes no coins.
    EXPECT_FLOAT_EQ(Named("missing").Get<Image>().FillAmount(), 0.875f);
    EXPECT_EQ(Coins(), 25);
    Go({"close"});
    EXPECT_TRUE(Shows("unlock_video"));
    // The first visit to the panel was closed to show that the shop is still usable; this one
    // leaves through the game it offers.
    Go({"buy", "quick_play"});
    ExpectToStayInOneGameScene();
}

TEST_F(HomeTest, FastTapsBuyOnce) {
    // Enough for five purchases at 200, so a second charge would show as 600 rather than be
    // stopped by an empty purse.
    LaunchWithCoins(1000);
    Go({"shop", "next_skin"});
    Hammer("buy", 4);
    // As a tap would that got past the panel, while the button is still there.
    UIManager::Instance->Get<Home::PanelShop>().OnClickBuySkin();
    EXPECT_EQ(Coins(), 800);
}

TEST_F(HomeTest, ANewSkinClosedAtHomeOnlyCloses) {
    LaunchWithCoins(200);
    // The interstitial test opens this gate as well; with it closed, a missing ad would say
    // little.
    RatingGate::Open();
    Go({"shop", "next_skin", "buy", "close"});
    EXPECT_FALSE(Shows("ad_close"));
    EXPECT_FALSE(Shows("PanelUnlockSkin"));
    EXPECT_TRUE(Shows("Home.PanelShop"));
    // Closing the same panel inside a game logs an event such as "game_Glass_Bridge_home". At home
    // no event of that family may appear; events without a name count as an empty string.
    EXPECT_TRUE(std::ranges::none_of(
        AllEvents(), [](const Json& event) { return event.Get<std::string>("name", "").starts_with("game_"); }));
}

TEST_F(HomeTest, AShopClosedWhileItOpensLeavesNoAdBehind) {
    Launch();
    game->Tap("shop");
    // Only a tenth of a second, so the close taps arrive while the shop is still opening.
    game->Wait(0.1);
    Hammer("close", 2);
    Reach("quick_play");
    game->Wait(1);
    EXPECT_FALSE(Shows("Home.PanelShop"));
    // The open shop asks for a different banner, and a late request from it would leave that one
    // standing on the main screen.
    EXPECT_EQ(Banners(), EStatusAds::Collap);
}

TEST_F(HomeTest, TheShopSnapsAfterADragOutOfANarrowWindowAndKeepsNeighboursInView) {
    Launch({.app = {.screenSize = {360, 840}}});
    Go({"shop"});
    const Vec2 start = PlaceOf("skin list");
    // The finger ends 130 pixels left of the window, so the list must go on following a touch that
    // has left the screen.
    Drag(start, {-130, start.y});
    EXPECT_EQ(Centered(), 2);
    const auto& list = Named("skin list").Get<SnapList>();
    for (int i = 0; i < list.PanelCount(); ++i) {
        // With item 2 in the middle, just 1, 2 and 3 are active; items further away are switched
        // off.
        EXPECT_EQ(list.Panel(i).Child(0).IsActive(), std::abs(i - 2) <= 1) << i;
    }
    EXPECT_FLOAT_EQ(list.Panel(2).Child(0).LocalScale().x, 1);
    for (const int side : {1, 3}) {
        const float scale = list.Panel(side).Child(0).LocalScale().x;
        EXPECT_TRUE(scale >= 0.8f && scale < 0.95f) << side << " stands smaller at the side: " << scale;
    }
    // Far more than the list is long: it has to stop at the last skin, where there is no next one
    // to offer.
    Drag(start, {-9000, start.y});
    EXPECT_FALSE(Shows("next_skin"));
    EXPECT_TRUE(Shows("prev_skin"));
}

TEST_F(HomeTest, TheReelLandsOnTheGameThatThenStarts) {
    Launch();
    Hammer("quick_play", 5);
    // Long enough for the reel to stop, yet short enough that its scene has not been replaced by
    // the game's.
    game->Wait(3.4);
    const auto& reel = Named("strip").Get<SnapList>();
    // Must stay a reference: the chosen game is a pointer into this very vector, and its index is
    // found below by subtracting the vector's start.
    const std::vector<MiniGameInfo>& games = DataManager::Instance->MiniGameContainerSO().MiniGamesInfo();
    const auto count = static_cast<int>(games.size());
    // The games are repeated four times with five panels more, which makes 53 for twelve games.
    ASSERT_EQ(reel.PanelCount(), 4 * count + 5);
    // The reel stops in the fourth repetition: for the game at index 2 of twelve, that is panel 36
    // + 2 = 38.
    const Entity& landed =
        reel.Panel(3 * count + static_cast<int>(GameManager::Instance->MiniGameInfo() - games.data()));
    // The middle of the screen is x = 0, and the panel that stands there is enlarged to 1.3.
    EXPECT_NEAR(landed.Position().x, 0, 1);
    EXPECT_FLOAT_EQ(landed.LocalScale().x, 1.3f);
    ExpectToStayInOneGameScene();
}

TEST_F(HomeTest, TheListScrollsAndStartsTheChosenGameOnce) {
    Launch({.app = {.screenSize = {720, 960}}});
    Go({"games", "close", "games"});
    const std::span<const std::unique_ptr<Entity>> tiles = Named("game list").Get<ScrollView>().Content().Children();
    const std::size_t games = DataManager::Instance->MiniGameContainerSO().MiniGamesInfo().size();
    ASSERT_EQ(tiles.size(), games + 2) << "Opened twice, it made its tiles once";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->FindInChildren<Home::MiniGameUIItem>() != nullptr, i < games)
            << "The placeholders come last: " << i;
    }
    const Vec2 first = PlaceOf("game_GREEN_LIGHT_RED_LIGHT");
    // In the driver's pixels less y is higher, so this drags the list 60 up; the tile must follow
    // by more than 20.
    Drag(first, first - Vec2{0, 60});
    EXPECT_LT(PlaceOf("game_GREEN_LIGHT_RED_LIGHT").y, first.y - 20);
    EXPECT_TRUE(Shows("Home")) << "A drag is not a tap";

    // The wheel takes the place as Touches::Find gives it, without the flip of PlaceOf. It brings
    // the list back to its start, within a pixel.
    Input::Wheel(*Touches::Find("game_HOPSCOTCH"), 5);
    game->Wait(2);
    EXPECT_NEAR(PlaceOf("game_GREEN_LIGHT_RED_LIGHT").y, first.y, 1);

    Hammer("game_HOPSCOTCH", 3);
    ExpectToStayInOneGameScene();
    EXPECT_EQ(GameManager::Instance->MiniGameInfo()->GameMode(), MiniGameMode::HOPSCOTCH);
    // The event uses the game's own name, not that of its mode, and three fast taps log it once.
    EXPECT_EQ(Events("click_game_Glass_Bridge").size(), 1U);
}

TEST_F(HomeTest, AnInterstitialComesBetweenTheTileAndItsGameAndBlocksNothingAfterwards) {
    Launch();
    RatingGate::Open();
    Go({"games"});
    // Time enough since the launch for an interstitial to be due.
    game->Wait(90);
    Hammer("game_HOPSCOTCH", 2);
    game->Until("ad_close");
    // The game has not replaced the home scene while the ad is up; it loads after the ad is
    // closed.
    EXPECT_TRUE(Shows("Home"));
    ExpectToStayInOneGameScene();
}

TEST_F(HomeTest, ClosingANewSkinInAGameGoesHomeOnce) {
    Open(MiniGameMode::HOPSCOTCH);
    // Shown directly, since the test is about closing the panel in a game and not about earning
    // the skin.
    UIManager::Instance->Get<PanelUnlockSkin>().Show(Skin(1));
    Reach("close");
    Hammer("close", 3);
    Reach("quick_play");
    EXPECT_EQ(Events("game_Glass_Bridge_home").size(), 1U);
    // Going home also clears the chosen game, and the home music is the one sound left.
    EXPECT_EQ(GameManager::Instance->MiniGameInfo(), nullptr);
    EXPECT_EQ(Playtest::Sounds(), std::vector<std::string>{"Music_Home"});
}

TEST_F(HomeTest, NoControlIsUnderAnAdOrOffTheScreen) {
    for (const bool isPaid : {false, true}) {
        for (const Vec2& screen : {Vec2{720, 960}, Vec2{540, 960}, Vec2{540, 1260}}) {
            // The running game must end before its save file is removed, so that each of the six
            // combinations starts as a new player.
            game.reset();
            std::filesystem::remove(data.Path() / "save.db");
            WriteDataFile("platform.json", isPaid ? kPaidPlayer : "{}");
            LaunchWithCoins(200, screen);
            // Follows a route, then checks that the named controls can be touched and lie wholly
            // in the free area. The route must not be empty, as its first button labels the trace.
            // A failed ASSERT leaves this lambda only, so the test goes on with the next visit.
            const auto visit = [&](std::initializer_list<std::string_view> route,
                                   const std::vector<std::string>& controls) {
                Go(route);
                SCOPED_TRACE(fmt::format("{} x {}, paid: {}, after {}", screen.x, screen.y, isPaid, *route.begin()));
                // The ad's height is in canvas units and the scale factor turns it into pixels.
                // The free area begins above it, as y counts from the bottom.
                const Rect free{{0, BannerSpace::Covered() * Canvas::ScaleFactor()}, screen};
                const std::vector<Ui::Receiver> reachable = Ui::ReachableReceivers();
                for (const std::string& control : controls) {
                    const auto found = std::ranges::find(reachable, control, &Ui::Receiver::name);
                    ASSERT_NE(found, reachable.end()) << control;
                    EXPECT_TRUE(free.Contains(found->screenRect.min) && free.Contains(found->screenRect.max))
                        << control;
                }
            };
            visit({"games"}, {"close", "settings"});
            visit({"settings"}, {"close", "sound", "music", "haptic"});
            Go({"close", "close"});
            RatingGate::Open(); // so that a paid player's large ad opens on the main screen
            visit({"settings", "close"}, {"quick_play", "games", "shop", "settings"});
            // A paid player gets an ad taller than a plain banner on the main screen, and nobody
            // else does.
            EXPECT_EQ(BannerSpace::Covered() > BannerSpace::Reserved(EStatusAds::Banner), isPaid);
            visit({"shop", "next_skin"}, {"close", "prev_skin", "next_skin", "buy", "unlock_video"});
            visit({"buy"}, {"close", "settings"});
            // Where the medium rectangle leaves room for it, at a size that reads.
            const Ref<Entity> native = Named("skin unlocked panel").FindChild("native ad slot");
            if (native && native->IsActive()) {
                const RectTransform& slot = native->Get<RectTransform>();
                // The slot may be shrunk to fit, but not below two thirds: one laid out 300 high
                // must still show at least 200.
                EXPECT_GE(slot.ScreenRect().Size().y / Canvas::ScaleFactor(), slot.Height() * 2 / 3);
            }
            EXPECT_EQ(native && native->IsActive(), isPaid && !TopBar::IsCramped());
            visit({"settings", "close"}, {"close", "settings"});
            EXPECT_EQ(Banners(), EStatusAds::BannerMRec);
            // The 200 coins went on the first skin, so buying the next leads to the panel that
            // offers a game.
            visit({"close", "next_skin", "buy"}, {"close", "quick_play"});
        }
    }
}

}
