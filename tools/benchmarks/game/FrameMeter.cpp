/*
 * Measures what each frame of a driven game costs. The constructor sets RunFrame as the driver's
 * way to run a frame and the destructor clears it again, so the driver must outlive the meter.
 * RunFrame times the simulation and, inside the callback that it gives to the app, Draw and
 * Present, then appends one FrameCost for Take to collect. The pacer and the time of the last swap
 * carry over from the game's frames to the bare ones.
 */
#include "tools/benchmarks/game/FrameMeter.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Viewport.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

#include <cstdlib>

namespace {

constexpr int kBareFrames = 200;
/// In a window, as many as the busiest stretch of a row, and one more whose gap is from the game's last frame.
constexpr int kBareWindowFrames = 601;

// Each thread counts for itself, so what other threads allocate during a frame stays out of its
// cost.
thread_local long allocations = 0;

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

FrameMeter::FrameMeter(Playtest::Driver& driver, Drawing drawing)
    : _driver(driver), _renderer(drawing == Drawing::Off ? nullptr : &driver.GetRenderer()),
      _window(drawing == Drawing::Window ? driver.Window() : nullptr) {
    _driver.runFrame = [this](App& app, double seconds) { RunFrame(app, seconds); };
}

FrameMeter::~FrameMeter() {
    _driver.runFrame = nullptr;
}

std::vector<FrameCost> FrameMeter::TakeBareFrames() {
    // The loop ends only because a disabled camera is no longer the main one.
    while (const Ref<Camera> camera = Camera::Main()) {
        camera->SetEnabled(false);
    }
    _overlay.Clear();
    _overlay.AddRect(Sprite::Dot().TextureAt(1), {{}, Screen::Size()}, kWhite);
    std::vector<FrameCost> frames(_window ? kBareWindowFrames : kBareFrames);
    for (FrameCost& frame : frames) {
        const Stopwatch watch;
        Draw();
        frame.drawing = watch.Milliseconds();
        if (_window) {
            Present(frame);
        }
    }
    if (_window) {
        frames.erase(frames.begin());
    }
    return frames;
}

void FrameMeter::RunFrame(App& app, double seconds) {
    FrameCost cost;
    const long allocationsBefore = allocations;
    if (_window) {
        // A window runs in real time, so the pacer's step replaces the driver's. This comes before
        // the stopwatch starts and stays out of the simulation time.
        seconds = _pacer.BeginFrame();
    }
    const Stopwatch watch;
    app.RunFrame(seconds, [this, &cost] {
        if (_renderer) {
            const Stopwatch drawing;
            Ui::BuildDrawList(_overlay);
            Draw();
            cost.drawing = drawing.Milliseconds();
            cost.triangles = static_cast<double>(_renderer->LastStatistics().triangles);
            cost.drawCalls = static_cast<double>(_renderer->LastStatistics().drawCalls);
            if (_window) {
                Present(cost);
            }
        }
    });
    // The stopwatch spans the whole call, so the callback's parts come off: 12 ms with 5 of
    // drawing, 3 of waiting and 1 of swapping leave 3 of simulation.
    cost.simulation = watch.Milliseconds() - cost.drawing - cost.wait - cost.swap;
    cost.allocations = static_cast<double>(allocations - allocationsBefore);
    cost.entities = static_cast<double>(System::Get<World>().EntityCount());
    _frames.push_back(cost);
}

void FrameMeter::Draw() {
    if (_window) {
        _renderer->Draw(_overlay, ViewportIn(_window->DrawableSize()));
    } else {
        _renderer->Draw(_overlay);
    }
    _renderer->Finish();
}

void FrameMeter::Present(FrameCost& cost) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const FramePacer::Clock::time_point ready = FramePacer::Clock::now();
    const FramePacer::Clock::time_point shown = _window->Present(_pacer);
    // A frame that is ready after its due time has no wait. Ready at 10, due at 12 and shown at 13
    // gives a wait of 2 and a swap of 1.
    const FramePacer::Clock::time_point turn = std::max(ready, _pacer.Due());
    cost.wait = Milliseconds(turn - ready).count();
    cost.swap = Milliseconds(shown - turn).count();
    // The default time point means that nothing was shown yet, so the very first frame keeps a gap
    // of 0.
    if (_lastShown != FramePacer::Clock::time_point{}) {
        cost.gap = Milliseconds(shown - _lastShown).count();
    }
    _lastShown = shown;
}
