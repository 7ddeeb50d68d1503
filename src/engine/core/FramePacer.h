#pragma once

#include <chrono>

/// Keeps a window's frames to the target rate where the display does not wait for its refresh. Each frame is held
/// back until it is due and then shown at once, so that frames reach the screen evenly however long each took to
/// draw. A late frame is shown as soon as it is ready, and the ones after it are not hurried to make up for it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Seconds since the frame before began, for `App::RunFrame`; none for the first.
    double BeginFrame();
    /// Until the frame is due at `Screen::TargetFrameRate`: call it just before the swap.
    void WaitForTurn();
    /// When the last frame's turn came: when it was due, or later if it was late.
    Clock::time_point Due() const { return _due; }

private:
    Clock::time_point _begun, _due;
};
