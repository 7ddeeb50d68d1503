/*
 * Checks the playtest driver itself: how it answers commands, maps touches to odd window shapes,
 * reports a broken asset and repeats a run from a seed. Commands go in as text lines and come back
 * as JSON, whose "ok" tells success. The tests outside the fixture build their own driver, because
 * they need options that must be set before the launch.
 */
#include "engine/core/Assets.h"
#include "engine/core/TemporaryDirectory.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driver/Commands.h"

namespace {

using PlaytestTest = GameTest;
using Playtest::RunCommand;

TEST_F(PlaytestTest, BadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    Launch();
    const Json before = RunCommand(*game, "state");
    // Unknown words, missing, surplus or unusable arguments, and commands at the wrong moment:
    // "move" and "up" need a finger that is down, "play" needs a round.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap nothing", "move 1 2", "up",
                             "down 1 y", "open CHESS", "play win", "play draw", "network maybe"}) {
        const Json answer = RunCommand(*game, line);
        EXPECT_FALSE(answer["ok"].As<bool>()) << line;
        EXPECT_TRUE(answer.Find("error")) << line;
    }
    EXPECT_EQ(RunCommand(*game, "state").Dump(), before.Dump());
}

TEST_F(PlaytestTest, APausedRoundIsNotPlayed) {
    Launch();
    game->Open(MiniGameMode::HOPSCOTCH);
    game->Tap("pause");
    game->Until("continue");
    const double before = Time::Real();
    EXPECT_FALSE(RunCommand(*game, "play lose")["ok"].As<bool>());
    // Real time has not moved, so the command was refused at once, without running any frames.
    EXPECT_EQ(Time::Real(), before);

    game->Tap("continue");
    EXPECT_TRUE(RunCommand(*game, "play lose")["ok"].As<bool>());
}

TEST(WindowShapeTest, BarsShiftButtonsTouchesAndPicturesAlike) {
    // One window far too wide and one far too tall, so that bars appear at the sides and then at
    // the top and bottom.
    for (const Vec2& size : {Vec2{400, 200}, Vec2{120, 600}}) {
        Playtest::Driver driver({.app = {.screenSize = size}, .log = [](Log::Level, std::string_view) {}});
        driver.Until("games");
        const Json state = RunCommand(driver, "state");
        const Bitmap shot = driver.Shot();
        EXPECT_EQ(Vec2(shot.Width(), shot.Height()), size);
        for (const Json& button : state["buttons"].Items()) {
            const glm::ivec2 centre{button["x"].As<int>(), button["y"].As<int>()};
            // The corner pixel lies in a bar. A button's centre that had its colour would mean the
            // reported place and the picture disagree.
            EXPECT_NE(shot.At(centre.x, centre.y), shot.At(0, 0));
            if (button["name"].As<std::string>() == "games") {
                driver.Down(centre);
                driver.Up();
            }
        }
        driver.Until("game_HOPSCOTCH", 2);
    }
}

TEST(BrokenAssetTest, EndsTheRunWhenALaterSceneNeedsIt) {
    // Declared before the driver, so the copied assets outlive the game that reads them.
    const TemporaryDirectory assets;
    const auto breakAssets = [&] {
        std::filesystem::copy(Assets::Root() / "", assets.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(assets.Path() / "sprites/hopscotch/pane.svg");
        Assets::SetRoot(assets.Path());
    };
    Playtest::Driver driver({.log = [](Log::Level, std::string_view) {}, .beforeLaunch = breakAssets});
    // The main screen does not need the removed picture; the error comes when the scene that uses
    // it opens.
    driver.Until("quick_play");
    EXPECT_THROW(RunCommand(driver, "open HOPSCOTCH"), AssetError);
}

TEST(SeedTest, SameSeedRepeatsARunAndAnotherDoesNot) {
    const auto transcript = [](std::uint64_t seed) {
        Playtest::Driver driver({.app = {.seed = seed}, .log = [](Log::Level, std::string_view) {}});
        std::string answers;
        for (const char* line :
             {"until quick_play 30", "open GREEN_LIGHT_RED_LIGHT", "play win 12", "play lose", "wait 3"}) {
            // Whole answers are compared, so any difference in reported state between two runs
            // shows up.
            answers += RunCommand(driver, line).Dump();
        }
        return answers;
    };
    const std::string first = transcript(7);
    EXPECT_EQ(transcript(7), first);
    EXPECT_NE(transcript(8), first);
}

}
