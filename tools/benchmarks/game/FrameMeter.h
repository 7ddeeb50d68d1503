#pragma once

#include "engine/core/FramePacer.h"
#include "engine/render/DrawList.h"
#include "tools/playtest/driver/Driver.h"

#include <chrono>
#include <vector>

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// Times are in milliseconds. Drawing lasts until the last pixel is written.
struct FrameCost {
    double simulation = 0, drawing = 0;
    /// In a window: waiting for the frame's turn, the swap itself, and the time since the swap before.
    double wait = 0, swap = 0, gap = 0;
    double triangles = 0, drawCalls = 0;
    /// Calls of `operator new` on the game's thread.
    double allocations = 0;
    /// In the world, once the frame is over.
    double entities = 0;

    double Whole() const { return simulation + drawing; }
};

/// `Window` is drawn and shown as the game's window does, at its pace and in real time.
enum class Drawing { Off, On, Window };

/// While it lives, the cost of every frame that the driver runs is noted.
class FrameMeter {
public:
    FrameMeter(Playtest::Driver& driver, Drawing drawing);
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;
    ~FrameMeter();

    /// The frames since the last call.
    std::vector<FrameCost> Take() { return std::exchange(_frames, {}); }
    /// Frames that only clear the screen and cover it with one textured quad, shown at the game's pace in a window.
    /// It leaves the game with no camera.
    std::vector<FrameCost> TakeBareFrames();

private:
    void RunFrame(App& app, double seconds);
    void Draw();
    void Present(FrameCost& cost);

    Playtest::Driver& _driver;
    Renderer* _renderer; ///< null when drawing is off
    GlWindow* _window;   ///< null unless drawing in one
    FramePacer _pacer;
    FramePacer::Clock::time_point _lastShown;
    DrawList _overlay;
    std::vector<FrameCost> _frames;
};
