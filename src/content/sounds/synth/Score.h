#pragma once

#include "content/sounds/synth/Instruments.h"

#include <string_view>
#include <utility>

namespace Synth {

/// Music on a grid of equal steps. A line of notes has one word a step:
///
///     "C4 - Eb4 . | G3+C4+F#4 - - ."
///
/// A name starts a note (`+` joins a chord), `-` holds it, `.` rests and `|` ends a bar. A drum line has one letter a
/// step: `X` loud, `x` soft, `.` nothing. A bad name, or a bar of the wrong length, throws `std::invalid_argument`.
class Score {
public:
    struct Setup {
        float stepSeconds = 0.25f;
        int stepsPerBar = 8;
        int bars = 1;
        /// How late every second step comes, as a fraction of a step.
        float swing = 0;

        constexpr float Seconds() const { return stepSeconds * static_cast<float>(stepsPerBar * bars); }
    };
    /// Room, past the last bar, for the notes that ring on, a room's echoes and the mastering: with it a long piece
    /// is made without copying itself as it grows.
    static constexpr float kRingSeconds = 3;

    explicit Score(const Setup& setup) : _setup(setup) { _mix.Reserve(setup.Seconds() + kRingSeconds); }

    void Play(Instrument instrument, float gain, std::string_view notes, int firstBar = 0);
    /// Repeats `pattern` to the last bar.
    void Beat(const Wave& drum, float gain, std::string_view pattern);

    /// Everything played; last notes ring on past the final bar.
    Wave Mix() && { return std::move(_mix); }

private:
    float TimeOf(int step) const;

    Setup _setup;
    Wave _mix;
};

/// The frequency of a note such as "A4", "F#3" or "Bb5".
float Pitch(std::string_view note);

/// One line on one instrument, without bars: for jingles.
Wave Phrase(Instrument instrument, float stepSeconds, std::string_view notes);

}
