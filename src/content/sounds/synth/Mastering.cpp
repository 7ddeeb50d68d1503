#include "content/sounds/synth/Mastering.h"

#include <cmath>
#include <limits>

namespace Synth {
namespace {

constexpr float kLoudness = 0.2f;
constexpr float kPeak = 0.85f;
constexpr float kRumbleCutoff = 30;
constexpr float kFilterRingOut = 0.1f;

/// Brings `wave` to `size` samples. A long piece is mastered in place, with no second copy of itself.
Wave Fit(Wave wave, Ending ending, std::size_t size) {
    const std::span<float> samples = wave.Samples();
    if (ending == Ending::Loop) {
        for (std::size_t i = size; i < samples.size(); ++i) {
            samples[i % size] += samples[i];
        }
    }
    wave.Resize(size);
    const float seconds = static_cast<float>(size) / kRate;
    return ending == Ending::Loop ? std::move(wave) : std::move(wave).Fade(0.0005f, std::min(seconds / 5, 0.1f));
}

/// The RMS level of the loudest moment, leaving out the bass, to which the ear is less sensitive.
float Loudness(const Wave& wave) {
    const std::span<const float> samples = wave.Samples();
    StateVariableFilter heard(120, kFlatQ, {.high = 1}, samples.size());
    std::vector<float> window(SampleCount(0.15f));
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == window.size() ? 0 : slot + 1) {
        const float sample = heard.Next(i, samples[i]);
        energy += sample * sample - window[slot] * window[slot];
        window[slot] = sample;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window.size())));
}

}

void Master(Wave wave, Ending ending, std::span<std::int16_t> clip) {
    wave.Add(Wave(kFilterRingOut), 0, static_cast<float>(wave.Samples().size()) / kRate);
    const Wave fitted = Fit(std::move(wave).HighPass(kRumbleCutoff), ending, clip.size()).Normalized();
    const float gain = std::min(kPeak, kLoudness / Loudness(fitted)) * std::numeric_limits<std::int16_t>::max();
    const std::span<const float> samples = fitted.Samples();
    for (std::size_t i = 0; i < std::min(clip.size(), samples.size()); ++i) {
        clip[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain));
    }
}

}
