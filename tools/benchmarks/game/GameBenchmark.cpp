// Plays the home screen and each game with the software renderer, and prints what their frames cost.
// Usage: game_benchmark [Home | MODE]...

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "tools/playtest/autopilots/Autopilots.h"
#include "tools/playtest/driver/Driver.h"

#include <chrono>
#include <cstdlib>

namespace {

/// Of the main thread, where the game runs.
thread_local long allocations = 0;

constexpr double kSecondsPlayed = 15;

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

struct Samples {
    std::vector<double> values;

    double Percentile(double share) {
        std::ranges::sort(values);
        return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
    }
};

void Measure(std::string_view name, std::optional<MiniGameMode> mode) {
    Playtest::Driver driver({.log = [](Log::Level, std::string_view) {}});
    driver.Until("quick_play");
    if (mode) {
        driver.Open(*mode);
    }
    Renderer& renderer = driver.GetRenderer();
    DrawList overlay;
    Samples simulation, drawing, frame, triangles, allocated;
    driver.runFrame = [&](App& app, double seconds) {
        const long allocationsBefore = allocations;
        const Stopwatch watch;
        app.RunFrame(seconds);
        const double simulated = watch.Milliseconds();
        Ui::BuildDrawList(overlay);
        const long allocationsAfter = allocations;
        renderer.Draw(overlay);
        renderer.Finish();
        frame.values.push_back(watch.Milliseconds());
        simulation.values.push_back(simulated);
        drawing.values.push_back(frame.values.back() - simulated);
        triangles.values.push_back(static_cast<double>(renderer.LastStatistics().triangles));
        allocated.values.push_back(static_cast<double>(allocationsAfter - allocationsBefore));
    };
    if (mode) {
        driver.PlayFor(Playtest::Goal::Win, kSecondsPlayed);
    } else {
        driver.Wait(kSecondsPlayed);
    }
    fmt::print("{:<22} {:>8.2f} {:>8.1f} {:>8.1f} {:>9.1f} {:>9} {:>7}\n", name, simulation.Percentile(0.5),
               drawing.Percentile(0.5), drawing.Percentile(0.99), frame.Percentile(0.99), triangles.Percentile(1),
               allocated.Percentile(0.5));
}

}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    const auto measure = [&](std::string_view name, std::optional<MiniGameMode> mode) {
        if (chosen.empty() || std::ranges::find(chosen, name) != chosen.end()) {
            Measure(name, mode);
        }
    };
    fmt::print("{:<22} {:>8} {:>8} {:>8} {:>9} {:>9} {:>7}\n", "ms a frame", "simulate", "draw", "draw 99%",
               "frame 99%", "triangles", "allocs");
    measure("Home", std::nullopt);
    for (const Playtest::PlayableGame& game : Playtest::PlayableGames()) {
        measure(ToString(game.mode), game.mode);
    }
}
