#include "engine/audio/AudioSystem.h"
#include "tools/playtest/autopilots/Autopilots.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Observe.h"
#include "tools/soak/Trials.h"

#include <fmt/ranges.h>

namespace Soak {
namespace {

using namespace Playtest;

constexpr float kAudible = 0.003f;
/// By then the jingle of a result panel has ended.
constexpr double kJingleSeconds = 6;

struct Meter {
    float peak = 0;
    double energy = 0, quietSeconds = 0, longestQuiet = 0;
    std::size_t samples = 0;

    void Add(const std::vector<float>& block, double seconds) {
        float loudest = 0;
        for (const float sample : block) {
            loudest = std::max(loudest, std::abs(sample));
            energy += sample * sample;
        }
        samples += block.size();
        peak = std::max(peak, loudest);
        quietSeconds = loudest < kAudible ? quietSeconds + seconds : 0;
        longestQuiet = std::max(longestQuiet, quietSeconds);
    }
};

bool ListenTo(MiniGameMode mode, Goal goal) {
    Driver driver({.log = Silent, .beforeLaunch = [] { System::Get<AudioSystem>().OpenLoopback(); }});
    Meter meter;
    driver.runFrame = [&meter](App& app, double seconds) {
        app.RunFrame(seconds);
        meter.Add(System::Get<AudioSystem>().Render(seconds), seconds);
    };
    driver.Reach("quick_play");
    driver.Open(mode);
    meter = {};
    driver.PlayFor(goal, Driver::kLongestRound);
    const double longestQuiet = meter.longestQuiet;
    driver.Reach("home");
    const Meter round = meter;

    driver.Wait(kJingleSeconds);
    const std::vector<std::string> onResult = Sounds();
    driver.Press("home");
    driver.Reach("quick_play");
    std::vector<std::string> atHome = Sounds();
    std::erase(atHome, "Music_Home");

    fmt::print("{:<22} {:<5} {:5.3f} {:8.1f} {:8.1f}   {} / {}\n", ToString(mode), goal == Goal::Win ? "win" : "lose",
               round.peak, 10 * std::log10(round.energy / static_cast<double>(round.samples)), longestQuiet,
               fmt::join(onResult, " "), fmt::join(atHome, " "));
    return round.peak > kAudible && round.peak < 1 && onResult.empty() && atHome.empty();
}

}

bool ListenToRounds() {
    fmt::print("{:<28} {:>5} {:>8} {:>8}   still sounding on the result panel / at home\n", "", "peak", "mean dB",
               "quiet s");
    bool passed = true;
    for (const PlayableGame& game : PlayableGames()) {
        for (const Goal goal : {Goal::Win, Goal::Lose}) {
            passed = ListenTo(game.mode, goal) && passed;
        }
    }
    return passed;
}

}
