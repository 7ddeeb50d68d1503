/*
 * Plays the whole game for long stretches in three ways: at random, in chained rounds, and by
 * autopilot over many seeds. Random play reports a problem by letting the player's exception out,
 * while the other two measure and compare with an allowance. Each random launch and each autopilot
 * round gets a fresh driver, but the chained rounds share one, since growth within a single run is
 * what they look for.
 */
#include "engine/core/TemporaryDirectory.h"
#include "engine/scene/World.h"
#include "foundation/data/DataManager.h"
#include "tools/playtest/autopilots/Autopilots.h"
#include "tools/playtest/driver/Observe.h"
#include "tools/playtest/driver/RandomPlayer.h"
#include "tools/soak/Trials.h"

#include <fmt/ranges.h>

#include <malloc.h>

namespace Soak {

using namespace Playtest;

bool PlayAtRandom(double hours, std::uint64_t firstSeed) {
    constexpr double kLaunchSeconds = 900;
    constexpr int kLaunchesAnInstall = 4;
    std::optional<TemporaryDirectory> install;
    std::set<std::string> seen;
    double gameSeconds = 0;
    for (int launch = 0; gameSeconds < hours * 3600; ++launch) {
        // Launches 0, 4 and 8 begin a new install, and those between play on what the last one
        // stored. The player of the pass before is gone by now, so no game still uses the
        // directory being replaced.
        if (launch % kLaunchesAnInstall == 0) {
            install.emplace();
        }
        const std::uint64_t seed = firstSeed + launch;
        // Printed before playing, so that after an exception the last seed shown is the one that
        // failed.
        fmt::print(stderr, "seed {}\n", seed);
        RandomPlayer player(seed, install->Path());
        player.Play(kLaunchSeconds);
        // The total counts the game's clock, not the real seconds asked of `Play`, and is read
        // while the game still exists.
        gameSeconds += Time::Game();
        seen.insert(player.Seen().begin(), player.Seen().end());
    }
    fmt::print("{:.2f} hours of game time without a problem. Seen: {}\n", gameSeconds / 3600, fmt::join(seen, " "));
    return true;
}

bool ChainRounds(int rounds) {
    // The pool of sound sources grows to its busiest moment, and the first pass builds what is cached.
    constexpr std::size_t kEntityAllowance = 20;
    constexpr double kMegabyteAllowance = 2;
    constexpr int kWarmUpPasses = 3;

    Driver driver({.log = Silent});
    std::size_t firstEntities = 0, entities = 0;
    double firstHeap = 0, heap = 0;
    // Only whole passes are played: with 10 games, 25 rounds become 30.
    for (int played = 0, pass = 1; played < rounds; ++pass) {
        driver.Reach("quick_play");
        driver.Tap("quick_play");
        for (std::size_t left = DataManager::Instance->MiniGameContainerSO().MiniGamesInfo().size(); left > 0; --left) {
            driver.Reach("pause");
            driver.WinRound();
            driver.Press("continue");
            ++played;
        }
        driver.Press("close");
        driver.Reach("quick_play");
        entities = System::Get<World>().EntityCount();
        // Counts the bytes in use, not what the allocator holds in reserve.
        heap = static_cast<double>(mallinfo2().uordblks) / 1e6;
        fmt::print("after {:3} rounds: {} entities, {:.2f} MB of heap\n", played, entities, heap);
        // The baseline moves up to the third pass, so growth shows only when `rounds` is enough
        // for a fourth.
        if (pass <= kWarmUpPasses) {
            firstEntities = entities;
            firstHeap = heap;
        }
    }
    return entities <= firstEntities + kEntityAllowance && heap <= firstHeap + kMegabyteAllowance;
}

bool CountWins(int seeds) {
    bool passed = true;
    fmt::print("{:<22} wins of {} at 30, 60 and 144 frames a second; losses on demand at 60\n", "", seeds);
    for (const PlayableGame& game : PlayableGames()) {
        fmt::print("{:<22}", ToString(game.mode));
        for (const auto& [rate, goal] :
             {std::pair{30, Goal::Win}, {60, Goal::Win}, {144, Goal::Win}, {60, Goal::Lose}}) {
            int reached = 0;
            for (std::uint64_t seed = 1; std::cmp_less_equal(seed, seeds); ++seed) {
                Driver driver({.app = {.seed = seed}, .framesPerSecond = rate, .log = Silent});
                driver.Reach("quick_play");
                driver.Open(game.mode);
                driver.PlayFor(goal, Driver::kLongestRound);
                reached += driver.RoundState() == (goal == Goal::Win ? Round::Won : Round::Lost) ? 1 : 0;
            }
            fmt::print(" {:4}", reached);
            // Whole numbers avoid rounding: of 20 seeds, 18 pass as 180 >= 180, and 17 do not.
            // Losing on demand is held to the same share.
            passed = passed && reached * 10 >= seeds * 9;
        }
        fmt::print("\n");
    }
    return passed;
}

}
