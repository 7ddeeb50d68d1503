/*
 * Turns written notes and drum patterns into sound. Play splits a line into steps, renders each
 * note with the instrument it is given and adds it to the shared mix; Beat adds a ready-made drum
 * wave there. Both place sounds by TimeOf, so parts written in separate calls line up, and Mix
 * finally moves the result out of the score.
 */
#include "content/sounds/synth/Score.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Synth {
namespace {

constexpr float kOffbeatGain = 0.85f;
constexpr float kSoftHitGain = 0.45f;

// Empty pieces are dropped, so doubled spaces and a trailing `|` do no harm. The words are views
// into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

std::vector<std::string_view> ReadSteps(std::string_view notes, int stepsPerBar) {
    const std::vector<std::string_view> bars = Split(notes, '|');
    std::vector<std::string_view> steps;
    for (const std::string_view bar : bars) {
        const std::vector<std::string_view> words = Split(bar, ' ');
        // A line without inner bar marks may have any number of steps, which is what Phrase relies
        // on.
        if (bars.size() > 1 && std::ssize(words) != stepsPerBar) {
            throw std::invalid_argument(fmt::format("the bar \"{}\" does not have {} steps", bar, stepsPerBar));
        }
        steps.insert(steps.end(), words.begin(), words.end());
    }
    return steps;
}

}

void Score::Play(Instrument instrument, float gain, std::string_view notes, int firstBar) {
    const std::vector<std::string_view> steps = ReadSteps(notes, _setup.stepsPerBar);
    int step = firstBar * _setup.stepsPerBar;
    for (auto word = steps.begin(); word != steps.end();) {
        // Looks past the holds for the end of the note: in "C4 - - E4" the C4 spans steps 0 to 3
        // and E4 starts at 3. The bars are already joined, so a hold can cross a bar line. A `-`
        // with nothing before it is taken for a note name and makes Pitch throw.
        const auto next = std::find_if(word + 1, steps.end(), [](std::string_view later) { return later != "-"; });
        const int end = step + static_cast<int>(next - word);
        if (*word != ".") {
            const float level = step % 2 == 0 ? gain : gain * kOffbeatGain;
            for (const std::string_view note : Split(*word, '+')) {
                _mix.Add(instrument(Pitch(note), TimeOf(end) - TimeOf(step)), level, TimeOf(step));
            }
        }
        word = next;
        step = end;
    }
}

void Score::Beat(const Wave& drum, float gain, std::string_view pattern) {
    for (int step = 0; step < _setup.stepsPerBar * _setup.bars; ++step) {
        // The pattern wraps by its own length, which need not be that of a bar. It must not be
        // empty, as its size is the divisor.
        const char hit = pattern[static_cast<std::size_t>(step) % pattern.size()];
        if (hit != '.') {
            _mix.Add(drum, hit == 'X' ? gain : gain * kSoftHitGain, TimeOf(step));
        }
    }
}

float Score::TimeOf(int step) const {
    // Swing delays the odd steps alone, so pairs keep their total length. With steps of 0.25 s and
    // a swing of 0.2, steps 0, 1 and 2 fall at 0, 0.3 and 0.5 s, and a note on step 0 lasts 0.3 s.
    return (static_cast<float>(step) + (step % 2 == 0 ? 0 : _setup.swing)) * _setup.stepSeconds;
}

float Pitch(std::string_view note) {
    // A letter's position is its distance in semitones from C: E is 4, A is 9.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    // The length is tested first, so an empty name is never indexed. The letter range ensures that
    // the search in kSemitones succeeds.
    if (!(note.size() == 2 || sharp || flat) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
    }
    // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4's 57: about 233 Hz.
    const int semitone =
        (note.back() - '0') * 12 + static_cast<int>(kSemitones.find(note[0])) + (sharp ? 1 : 0) - (flat ? 1 : 0);
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

Wave Phrase(Instrument instrument, float stepSeconds, std::string_view notes) {
    Score score({.stepSeconds = stepSeconds});
    score.Play(instrument, 1, notes);
    return std::move(score).Mix();
}

}
