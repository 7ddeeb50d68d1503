/*
 * Runs the frame and holds the one running `App`, which the static functions reach through
 * `current`. `RunFrame` moves the clock, then takes the world and the systems through the phases
 * in a fixed order. Systems join through `System::Adopt` and stay until the destructor. The clock,
 * the random stream and the screen size live outside the object, so the constructor sets them anew
 * for each launch.
 */
#include "engine/App.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {

App* current = nullptr;

}

App::App(Setup setup) : _setup(std::move(setup)) {
    if (current) {
        throw std::logic_error("Only one App can run at a time");
    }
    current = this;
    KeepHeapLean();
    ++appEpoch;
    Time::_clock = {.launchDate = _setup.launchDate};
    Random::Stream() = RandomStream(_setup.seed);
    Screen::SetSize(_setup.screenSize);
}

App::~App() {
    System::Get<World>().Abandon();
    // The last system to join goes first, so that it can still use the earlier ones. It leaves the
    // list before it is destroyed, and `current` is cleared only when all are gone.
    while (!_systems.empty()) {
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
    }
    current = nullptr;
    ++appEpoch;
}

void App::RunFrame(double realSeconds, const std::function<void()>& draw) {
    World& world = System::Get<World>();
    AdvanceClock(realSeconds);

    world.DestroyDoomed(); // What the host doomed between two frames.
    world.RunStartSteps();
    Run(Phase::Input);
    RunPhysicsSteps();
    world.RunFrameSteps();
    Run(Phase::Navigation);
    Run(Phase::Routines);
    Run(Phase::Tweens);
    world.RunStartSteps(); // So that what this frame opened is not drawn half set up.
    Run(Phase::Animation);
    world.RunLateFrameSteps();
    Run(Phase::Effects);
    Run(Phase::Layout);
    Run(Phase::Audio);
    if (draw) {
        draw();
    }
    Run(Phase::EndOfFrame);
    world.DestroyDoomed();
    if (!IsPaused()) {
        Scenes::RunRequests();
    }
}

void App::AdvanceClock(double realSeconds) {
    Time::Clock& clock = Time::_clock;
    ++clock.frame;
    clock.real += realSeconds;
    // After a long stall `real` takes the whole time, but the deltas are cut to the longest frame,
    // which also bounds the physics steps to catch up on.
    clock.realDelta = std::min(static_cast<float>(realSeconds), Time::kLongestFrame);
    clock.delta = IsPaused() ? 0 : clock.realDelta * clock.scale;
    clock.game += clock.delta;
    clock.unsimulated += clock.delta;
}

void App::RunPhysicsSteps() {
    Time::Clock& clock = Time::_clock;
    clock.inPhysicsStep = true;
    // Only whole steps are taken, and the rest waits for the next frame. With a step of 0.02, a
    // frame of 0.05 would run two and leave 0.01.
    while (clock.unsimulated >= Time::kPhysicsStep) {
        clock.unsimulated -= Time::kPhysicsStep;
        Run(Phase::BeforePhysics);
        System::Get<World>().RunPhysicsSteps();
        Run(Phase::Physics);
    }
    clock.inPhysicsStep = false;
}

void App::Run(Phase phase) {
    // By index: a system's work may bring another into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Guarded([&] { _systems[i]->Run(phase); });
    }
}

const std::filesystem::path& App::DataDirectory() {
    return Current()._setup.dataDirectory;
}

void App::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    // One bit for each reason, so they overlap freely: with both set the value is 3, and ending
    // the ad leaves 1, still paused. The world hears only of a change of the whole.
    const unsigned bit = 1U << static_cast<unsigned>(reason);
    unsigned& reasons = Current()._pauseReasons;
    reasons = paused ? reasons | bit : reasons & ~bit;
    if (IsPaused() != wasPaused) {
        System::Get<World>().AnnouncePause(IsPaused());
    }
}

bool App::IsPaused() {
    return current && current->_pauseReasons != 0;
}

App& App::Current() {
    if (!current) {
        throw std::logic_error("No App is running");
    }
    return *current;
}

System& System::Adopt(std::unique_ptr<System> system) {
    // The list holds pointers, so this reference stays valid when the list grows.
    return *App::Current()._systems.emplace_back(std::move(system));
}
