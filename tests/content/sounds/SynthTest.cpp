/*
 * Tests the synthesizer without playing anything, by looking at the samples it makes. It covers
 * the reading of note names, the refusal of bad phrases, the timing of notes in a mix and the
 * tuning of the instruments.
 */
#include "content/sounds/synth/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace Synth {
namespace {

/// How much of `pitch` there is in the wave.
float Strength(const Wave& wave, float pitch) {
    // Each sample is turned by the phase of `pitch` and added up, as in one term of a Fourier
    // transform. The sum is not scaled by length, so compare results for the same wave only.
    std::complex<double> sum;
    for (int i = 0; const float sample : wave.Samples()) {
        sum += std::polar(1.0, 2 * std::numbers::pi * pitch * i++ / kRate) * static_cast<double>(sample);
    }
    return static_cast<float>(std::abs(sum));
}

TEST(Synth, ReadsNoteNamesAndRefusesMistakes) {
    EXPECT_NEAR(Pitch("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(Pitch("F#2"), 92.5f, 0.01f);
    EXPECT_NEAR(Pitch("Bb5"), 932.33f, 0.01f);

    Score score({.stepsPerBar = 2});
    // The last phrase, for example, puts three steps in a bar of two.
    for (const char* notes : {"H4", "C", "Cx4", "- C4", "C4 . | C4 . ."}) {
        EXPECT_THROW(score.Play(Marimba, 1, notes), std::invalid_argument) << notes;
    }
}

TEST(Synth, NotesStartAndEndOnTheirSteps) {
    Score score({.stepSeconds = 0.1f, .stepsPerBar = 2, .swing = 0.5f});
    // The phrase enters one bar late, at 0.2 s. Its second step falls at 0.3 s, and swing delays
    // that by half a step to 0.35 s. The dashes hold the note through the next bar to 0.6 s, and
    // the closing rests add no length.
    score.Play(Clarinet, 1, ". C4 | - - | . .", 1);

    const Wave mix = std::move(score).Mix();
    const auto start = std::ranges::find_if(mix.Samples(), [](float sample) { return sample != 0; });
    EXPECT_NEAR((start - mix.Samples().begin()) / kRate, 0.35f, 0.001f);
    EXPECT_NEAR(mix.Samples().size() / kRate, 0.6f, 0.001f);
}

TEST(Synth, InstrumentsAreInTune) {
    // Ten cents are a tenth of a semitone, a ratio of 2^(10/1200), or about 1.006.
    constexpr float kTenCents = 1.006f;
    for (const Instrument instrument : {Banjo, Pizzicato, UprightBass, MusicBox, Calliope, Clarinet, Tuba}) {
        for (const float pitch : {Pitch("G3"), Pitch("D5")}) {
            const Wave note = instrument(pitch, 1);
            EXPECT_GT(Strength(note, pitch), Strength(note, pitch * kTenCents)) << pitch;
            EXPECT_GT(Strength(note, pitch), Strength(note, pitch / kTenCents)) << pitch;
        }
    }
}

}
}
