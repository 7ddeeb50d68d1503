#include "engine/core/FramePacer.h"

#include "engine/core/Screen.h"

#include <thread>

namespace {

/// A sleep may wake this much late, or more on a busy machine, so the end of a wait is spent awake. Yielding would
/// let another thread have the rest of its turn.
constexpr std::chrono::microseconds kSpin{1000};

}

double FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds = _begun == Clock::time_point{} ? 0 : std::chrono::duration<double>(now - _begun).count();
    _begun = now;
    return seconds;
}

void FramePacer::WaitForTurn() {
    const Clock::time_point now = Clock::now();
    _due += std::chrono::nanoseconds(std::nano::den / Screen::TargetFrameRate());
    if (_due <= now) {
        _due = now;
        return;
    }
    std::this_thread::sleep_until(_due - kSpin);
    Clock::time_point woken = Clock::now();
    while (woken < _due) {
        woken = Clock::now();
    }
    // Woken late, the frame is late, and the schedule moves with it.
    _due = woken;
}
