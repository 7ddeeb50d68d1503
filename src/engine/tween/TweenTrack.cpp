/*
 * Turns elapsed time into a loop, a progress and an eased value. `Advance` runs only on tracks
 * that the player owns; a sequence seeks its steps with its own time, so their pause and time base
 * play no part. State is worked out from the absolute time, so a long frame lands where many short
 * ones would.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/App.h"

#include <limits>

namespace {

// Sixty frames of a sixtieth make a second, whichever way the floats were rounded.
constexpr double kTolerance = 1e-5;

}

TweenTrack::TweenTrack(Ref<const Object> target, float duration, std::function<Tween::Apply()> begin)
    : _target(*target), _duration(std::max(duration, 0.0f)), _begin(std::move(begin)) {}

void TweenTrack::Advance() {
    if (!IsActive() || _paused || _madeInFrame == Time::Frame() || App::Suspends(*_target)) {
        return;
    }
    _time += Time::Delta(_base);
    try {
        Seek(_time);
    } catch (...) {
        _ended = true; // Or it would fail again in every frame.
        throw;
    }
}

void TweenTrack::Insert(float start, std::unique_ptr<TweenTrack> track) {
    _duration = std::max(_duration, start + static_cast<float>(track->TotalTime()));
    _steps.push_back({start, std::move(track)});
}

double TweenTrack::TotalTime() const {
    const bool endless = _loops == Tween::kForever && _duration > 0;
    return endless ? std::numeric_limits<double>::infinity() : _delay + double{_duration} * std::max(_loops, 1);
}

void TweenTrack::Seek(double time) {
    if (!IsActive() || time + kTolerance < _delay) {
        return;
    }
    // With a delay of 1, a duration of 2 and 3 loops, the total is 7. Time 4.5 has played 3.5,
    // which is loop 1 at 1.5, or t = 0.75. A zero duration is complete as soon as the delay is
    // over, so it never divides.
    const bool complete = time + kTolerance >= TotalTime();
    const double played = std::max(time - _delay, 0.0);
    const int loop = complete ? std::max(_loops, 1) - 1 : static_cast<int>(played / _duration);
    // A sequence that holds an endless tween has an infinite duration, which must not be multiplied by zero.
    const double inLoop = complete ? _duration : played - (loop > 0 ? double{_duration} * loop : 0);

    SeekSteps(loop, inLoop);
    if (_begin) {
        // Emptied by its only call and not restored by `Rewind`, so later loops reuse the first
        // start values.
        _apply = std::exchange(_begin, {})();
    }
    if (_apply) {
        float t = complete ? 1 : static_cast<float>(inLoop / _duration);
        if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
            t = 1 - t;
        }
        t = _curve ? _curve->Evaluate(t) : Eased(_ease, t);
        _apply(_loopType == LoopType::Incremental ? t + static_cast<float>(loop) : t);
    }
    if (complete && !_ended) {
        // Set before the callback, which thus sees an ended tween.
        _ended = true;
        _onComplete();
    }
}

void TweenTrack::SeekSteps(int loop, double time) {
    const auto seekAll = [this](double to) {
        for (std::size_t i = 0; i < _steps.size() && !_ended; ++i) {
            _steps[i].track->Seek(to - _steps[i].start);
        }
    };
    // A frame may jump over the end of a loop. Each loop passed is first played to its end, so
    // that its steps complete and their calls are made. Steps yet to start get a negative time,
    // which `Seek` ignores.
    for (; _loop < loop && !_ended; ++_loop) {
        seekAll(_duration);
        for (const Step& step : _steps) {
            step.track->Rewind();
        }
    }
    seekAll(time);
}

void TweenTrack::Rewind() {
    _ended = false;
    _loop = 0;
    for (const Step& step : _steps) {
        step.track->Rewind();
    }
}
