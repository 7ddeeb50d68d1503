#include "tests/support/GameTest.h"
#include "tools/playtest/driver/Commands.h"

namespace {

using PlaytestTest = GameTest;
using Playtest::RunCommand;

TEST_F(PlaytestTest, BadCommandIsAnsweredWithAnErrorAndChangesNothing) {
    Launch();
    const Json before = RunCommand(*game, "state");
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap nothing", "move 1 2", "up",
                             "down 1 y", "open CHESS", "play win", "play draw", "network maybe"}) {
        const Json answer = RunCommand(*game, line);
        EXPECT_FALSE(answer["ok"].As<bool>()) << line;
        EXPECT_TRUE(answer.Find("error")) << line;
    }
    EXPECT_EQ(RunCommand(*game, "state").Dump(), before.Dump());
}

TEST(SeedTest, SameSeedRepeatsARunAndAnotherDoesNot) {
    const auto transcript = [](std::uint64_t seed) {
        Playtest::Driver driver({.app = {.seed = seed}, .log = [](Log::Level, std::string_view) {}});
        std::string answers;
        for (const char* line :
             {"until quick_play 30", "open GREEN_LIGHT_RED_LIGHT", "play win 12", "play lose", "wait 3"}) {
            answers += RunCommand(driver, line).Dump();
        }
        return answers;
    };
    const std::string first = transcript(7);
    EXPECT_EQ(transcript(7), first);
    EXPECT_NE(transcript(8), first);
}

}
