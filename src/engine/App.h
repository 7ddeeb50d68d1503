#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

enum class PauseReason { Background, FullScreenAd };

/// One launch of the game: the clock, the systems and the frame. Its host (a window, a tool or a test) creates it,
/// feeds it input and asks for frames. There is one at a time. Destroying it runs no disable or destruction steps,
/// as when a phone ends a process.
class App {
public:
    struct Setup {
        /// Where the save store and the other files of the player live. Empty keeps everything in memory.
        std::filesystem::path dataDirectory;
        std::uint64_t seed = 1;
        Vec2 screenSize{540, 960};
        /// What `Time::Now` reads at launch.
        Time::Date launchDate{std::chrono::seconds(1'767'268'800)};
    };

    explicit App(Setup setup);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Runs one frame that stands for `realSeconds`, calling `draw` at the moment for drawing. See `Phase`.
    void RunFrame(double realSeconds, const std::function<void()>& draw = {});

    static const std::filesystem::path& DataDirectory();

    /// The app is paused while any reason holds. Components hear `OnAppPause` at once, and get no other steps
    /// meanwhile; waits and tweens stand still. Entities set to run while paused go on, on real time.
    static void SetPaused(PauseReason reason, bool paused);
    static bool IsPaused();
    /// Whether the pause holds up what `object` owns.
    static bool Suspends(const Object& object) { return IsPaused() && !object.RunsWhilePaused(); }

private:
    friend class System;

    static App& Current();
    static void AdvanceClock(double realSeconds);
    void RunPhysicsSteps();
    void Run(Phase phase);

    Setup _setup;
    std::vector<std::unique_ptr<System>> _systems;
    unsigned _pauseReasons = 0;
};
