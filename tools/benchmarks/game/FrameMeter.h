#pragma once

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
    double triangles = 0;
    /// Calls of `operator new` on the game's thread.
    double allocations = 0;
    /// In the world, once the frame is over.
    double entities = 0;

    double Whole() const { return simulation + drawing; }
};

enum class Drawing { Off, On };

/// While it lives, the cost of every frame that the driver runs is noted.
class FrameMeter {
public:
    FrameMeter(Playtest::Driver& driver, Drawing drawing);
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;
    ~FrameMeter();

    /// The frames since the last call.
    std::vector<FrameCost> Take() { return std::exchange(_frames, {}); }
    /// Frames that only clear the screen and cover it with one textured quad. It leaves the game with no camera.
    std::vector<FrameCost> TakeBareFrames();

private:
    void RunFrame(App& app, double seconds);
    void Draw();

    Playtest::Driver& _driver;
    Renderer* _renderer; ///< null when drawing is off
    DrawList _overlay;
    std::vector<FrameCost> _frames;
};
