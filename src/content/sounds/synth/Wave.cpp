#include "content/sounds/synth/Wave.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Keeps feedback paths out of the subnormal numbers, which are very slow to compute with.
constexpr float kSubnormalGuard = 1e-18f;

float Progress(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

void AddEchoes(std::span<const float> dry, std::span<float> wet, std::size_t delay, float tail) {
    constexpr float kBrightness = 0.6f;
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / kRate / tail);
    std::vector<float> line(delay);
    float damped = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        wet[i] += line[slot];
        damped += (line[slot] - damped) * kBrightness;
        line[slot] = dry[i] + damped * feedback + kSubnormalGuard;
    }
}

void Diffuse(std::span<float> samples, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float stored = samples[i] + line[slot] * kFeedback + kSubnormalGuard;
        samples[i] = line[slot] - stored * kFeedback;
        line[slot] = stored;
    }
}

}

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

void Wave::Add(const Wave& other, float gain, float at) {
    const std::size_t start = SampleCount(at);
    _samples.resize(std::max(_samples.size(), start + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) {
        _samples[start + i] += other._samples[i] * gain;
    }
}

Wave Wave::With(const Wave& other, float gain, float at) && {
    Add(other, gain, at);
    return std::move(*this);
}

Wave Wave::Gain(const Curve& gain) && {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] *= gain.At(Progress(i, _samples.size()));
    }
    return std::move(*this);
}

Wave Wave::Normalized() && {
    float peak = kSubnormalGuard;
    for (const float sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return std::move(*this).Gain(1 / peak);
}

Wave Wave::Fade(float in, float out) && {
    const std::size_t size = _samples.size();
    const std::size_t rise = std::min(SampleCount(in), size);
    const std::size_t fall = std::min(SampleCount(out), size);
    // Quarter sines: two unrelated sounds faded across each other keep their loudness.
    for (std::size_t i = 0; i < rise; ++i) {
        _samples[i] *= std::sin(Progress(i, rise) * kPi / 2);
    }
    for (std::size_t i = 0; i < fall; ++i) {
        _samples[size - 1 - i] *= std::sin(Progress(i, fall) * kPi / 2);
    }
    return std::move(*this);
}

Wave Wave::Decay(float time) && {
    const float step = std::exp(-1 / (time * kRate));
    float level = 1;
    for (float& sample : _samples) {
        sample *= level;
        level = level * step + kSubnormalGuard;
    }
    const float seconds = static_cast<float>(_samples.size()) / kRate;
    return std::move(*this).Fade(0.001f, seconds / 5);
}

Wave Wave::Tremolo(float rate, float depth) && {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] *= 1 - depth * (1 - std::cos(2 * kPi * rate * static_cast<float>(i) / kRate)) / 2;
    }
    return std::move(*this);
}

Wave Wave::LowPass(const Curve& cutoff, float q) && {
    return std::move(*this).Filter(cutoff, q, {.low = 1});
}

Wave Wave::HighPass(const Curve& cutoff, float q) && {
    return std::move(*this).Filter(cutoff, q, {.high = 1});
}

Wave Wave::BandPass(const Curve& centre, float q) && {
    return std::move(*this).Filter(centre, q, {.band = 1 / q});
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its frequency moves.
Wave Wave::Filter(const Curve& frequency, float q, FilterMix mix) && {
    constexpr std::size_t kRetuneEvery = 16;
    float bandState = 0;
    float lowState = 0;
    float g = 0;
    float scale = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            g = std::tan(kPi * std::min(frequency.At(Progress(i, _samples.size())) / kRate, 0.45f));
            scale = 1 / (1 + g * (g + 1 / q));
        }
        const float high = (_samples[i] - (g + 1 / q) * bandState - lowState) * scale;
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = g * high + band + kSubnormalGuard;
        lowState = g * band + low + kSubnormalGuard;
        _samples[i] = low * mix.low + band * mix.band + high * mix.high;
    }
    return std::move(*this);
}

Wave Wave::Drive(float amount) && {
    const float scale = 1 / std::tanh(amount);
    for (float& sample : _samples) {
        sample = std::tanh(sample * amount) * scale;
    }
    return std::move(*this);
}

Wave Wave::Reverb(float wet, float tail) && {
    // Prime lengths, so that the echoes never line up into a pitch.
    constexpr std::array<std::size_t, 6> kEchoDelays{1031, 1201, 1327, 1481, 1667, 1847};
    constexpr std::array<std::size_t, 3> kDiffusionDelays{521, 313, 131};

    _samples.resize(_samples.size() + SampleCount(tail));
    Wave room;
    room._samples.resize(_samples.size());
    for (const std::size_t delay : kEchoDelays) {
        AddEchoes(_samples, room._samples, delay, tail);
    }
    for (const std::size_t delay : kDiffusionDelays) {
        Diffuse(room._samples, delay);
    }
    return std::move(*this).With(std::move(room).HighPass(200).Fade(0, tail / 2), wet / kEchoDelays.size());
}

}
