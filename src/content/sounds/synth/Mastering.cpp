#include "content/sounds/synth/Mastering.h"

#include <cmath>
#include <limits>

namespace Synth {
namespace {

constexpr float kLoudness = 0.2f;
constexpr float kPeak = 0.85f;
constexpr float kRumbleCutoff = 30;
constexpr float kFilterRingOut = 0.1f;

Wave Fit(const Wave& wave, Ending ending, std::size_t size) {
    const float seconds = static_cast<float>(size) / kRate;
    Wave fitted(seconds);
    const std::span<const float> from = wave.Samples();
    const std::span<float> to = fitted.Samples();
    const std::size_t count = ending == Ending::Loop ? from.size() : std::min(from.size(), to.size());
    for (std::size_t i = 0; i < count; ++i) {
        to[i % to.size()] += from[i];
    }
    return ending == Ending::Loop ? std::move(fitted) : std::move(fitted).Fade(0.0005f, std::min(seconds / 5, 0.1f));
}

/// The RMS level of the loudest moment, leaving out the bass, to which the ear is less sensitive.
float Loudness(Wave wave) {
    const Wave heard = std::move(wave).HighPass(120);
    const std::span<const float> samples = heard.Samples();
    const std::size_t window = SampleCount(0.15f);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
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
