#pragma once

#include "engine/core/Time.h"

/// A wait on one time base, counted once a frame from the frame after it began.
class Countdown {
public:
    Countdown() = default;
    Countdown(float seconds, TimeBase base) : _left(seconds), _base(base), _began(Time::Frame()) {}

    /// Counts this frame; true once the time is up.
    bool Tick() {
        if (_began == Time::Frame()) {
            return false;
        }
        _left -= Time::Delta(_base);
        return _left <= kTolerance;
    }

    /// Adds to what is left, so that a repeating wait does not drift.
    void Extend(float seconds) { _left += seconds; }

private:
    // Sixty frames of a sixtieth make a second, whichever way the floats were rounded.
    static constexpr double kTolerance = 1e-5;

    double _left = 0;
    TimeBase _base = TimeBase::Game;
    long _began = 0;
};
