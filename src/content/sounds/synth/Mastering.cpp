#include "content/sounds/synth/Mastering.h"

#include <cmath>
#include <deque>
#include <limits>

namespace Synth {
namespace {

constexpr float kLoudness = 0.2f;
constexpr float kPeak = 0.6f;
/// A sound's peaks are held down by up to this factor so that it reaches the loudness of the others.
constexpr float kMostLimiting = 2;
/// The limiter sees a peak coming this long ahead, and takes as long to ease into it; it lets go more slowly.
constexpr float kLimiterAttack = 0.004f;
constexpr float kLimiterRelease = 0.06f;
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

/// Lowers the gain around every sample that would rise above `ceiling`, easing into each peak and out of it so that
/// the limiting is not heard as a click. No sample comes out above the ceiling.
void Limit(std::span<float> samples, float ceiling) {
    const std::size_t size = samples.size();
    if (size == 0) {
        return;
    }
    const std::size_t ahead = std::max<std::size_t>(1, SampleCount(kLimiterAttack));
    // The gain each sample needs, as the least over the samples just ahead; easing out of it forwards; then averaged
    // over the time ahead. Each stage keeps every gain at or below what the samples it covers need.
    std::vector<float> gain(size);
    for (std::size_t i = 0; i < size; ++i) {
        gain[i] = ceiling / std::max(std::abs(samples[i]), ceiling);
    }
    std::vector<float> least(size);
    std::deque<std::size_t> window; // indices of increasing gains
    for (std::size_t next = 0, i = 0; i < size; ++i) {
        for (; next < std::min(size, i + ahead); ++next) {
            while (!window.empty() && gain[window.back()] >= gain[next]) {
                window.pop_back();
            }
            window.push_back(next);
        }
        while (window.front() < i) {
            window.pop_front();
        }
        least[i] = gain[window.front()];
    }
    const float recovery = 1 - std::exp(-1 / (kLimiterRelease * kRate));
    for (std::size_t i = 1; i < size; ++i) {
        least[i] = std::min(least[i], least[i - 1] + (1 - least[i - 1]) * recovery);
    }
    // The average is of how far each gain is below 1. Before the first sample it takes the first gain, which is no
    // more than those samples would need.
    const double first = 1 - least[0];
    double below = first * static_cast<double>(ahead);
    for (std::size_t i = 0; i < size; ++i) {
        below += (1 - least[i]) - (i >= ahead ? 1 - least[i - ahead] : first);
        samples[i] *= 1 - static_cast<float>(below / static_cast<double>(ahead));
    }
}

}

void Master(Wave wave, Ending ending, std::span<std::int16_t> clip) {
    wave.Add(Wave(kFilterRingOut), 0, static_cast<float>(wave.Samples().size()) / kRate);
    Wave fitted = Fit(std::move(wave).HighPass(kRumbleCutoff), ending, clip.size()).Normalized();
    const float level = std::min(kPeak * kMostLimiting, kLoudness / Loudness(fitted));
    fitted = std::move(fitted).Gain(level);
    Limit(fitted.Samples(), kPeak);
    const float gain = std::numeric_limits<std::int16_t>::max();
    const std::span<const float> samples = fitted.Samples();
    for (std::size_t i = 0; i < std::min(clip.size(), samples.size()); ++i) {
        clip[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain));
    }
}

}
