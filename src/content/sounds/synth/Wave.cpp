/*
 * Holds the arithmetic behind Wave: mixing, envelopes, filters, distortion and reverb. The
 * treatments work in place on the one sample buffer and then move it into the result, so a chain
 * makes no copies of a long sound. The pass filters differ only in the mix they ask of
 * StateVariableFilter, which carries its state from sample to sample and so must be fed in order.
 * Curves run over the length the wave has at that moment, so the order of a chain matters.
 */
#include "content/sounds/synth/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Keeps feedback paths out of the subnormal numbers, which are very slow to compute with.
constexpr float kSubnormalGuard = 1e-18f;

// `count` must not be 0. The result stays below 1 for the indices of a loop up to `count`.
float Progress(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A quarter sine, from 0 at the start of a fade of `length` samples: two unrelated sounds faded across each other keep
/// their loudness.
float FadeGain(std::size_t index, std::size_t length) {
    return std::sin(Progress(index, length) * kPi / 2);
}

/// One of a room's paths: a delay line, fed back through a gentle low-pass, that the echoes go round.
class Echoes {
public:
    // The feedback is chosen so that the echoes fall to a thousandth (-60 dB) after `tail`
    // seconds, whatever the delay. A path of 0.05 s with a tail of 1 s goes round 20 times, so
    // each round keeps 0.001^(1/20), about 0.71. The low-pass in the loop makes high tones die
    // sooner.
    Echoes(std::size_t delay, float tail)
        : _line(delay), _feedback(std::pow(0.001f, static_cast<float>(delay) / kRate / tail)) {}

    /// Adds the echoes of `dry` to `wet`; the next call goes on from where this one ended.
    void Run(std::span<const float> dry, std::span<float> wet) {
        constexpr float kBrightness = 0.6f;
        for (std::size_t i = 0; i < dry.size(); ++i, _slot = _slot + 1 == _line.size() ? 0 : _slot + 1) {
            // The slot is read before it is overwritten, so it still holds what went in one full
            // delay ago.
            wet[i] += _line[_slot];
            _damped += (_line[_slot] - _damped) * kBrightness;
            _line[_slot] = dry[i] + _damped * _feedback + kSubnormalGuard;
        }
    }

private:
    std::vector<float> _line;
    float _feedback;
    float _damped = 0;
    std::size_t _slot = 0;
};

/// An all-pass delay, which smears echoes into a wash without colouring them.
class Diffuser {
public:
    explicit Diffuser(std::size_t delay) : _line(delay) {}

    void Run(std::span<float> samples) {
        constexpr float kFeedback = 0.6f;
        for (std::size_t i = 0; i < samples.size(); ++i, _slot = _slot + 1 == _line.size() ? 0 : _slot + 1) {
            const float stored = samples[i] + _line[_slot] * kFeedback + kSubnormalGuard;
            // Feeding the input forward with the opposite sign cancels the colour of the feedback.
            // A single 1 comes out as -0.6, then 0.64 one delay later, then 0.384, and so on:
            // spread in time, with its energy kept.
            samples[i] = _line[_slot] - stored * kFeedback;
            _line[_slot] = stored;
        }
    }

private:
    std::vector<float> _line;
    std::size_t _slot = 0;
};

}

// Rounds to the nearest sample. `seconds` must not be negative, since the count is unsigned.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

float StateVariableFilter::Next(std::size_t index, float sample) {
    constexpr std::size_t kRetuneEvery = 16;
    // The tangent is costly, so the filter is retuned once in 16 samples. The coefficients start
    // at 0, which means that the first index must be a multiple of 16, as 0 is.
    if (index % kRetuneEvery == 0) {
        // The limit of 0.45 of the sample rate keeps the tangent away from its pole at 0.5.
        _g = std::tan(kPi * std::min(_frequency.At(Progress(index, _length)) / kRate, 0.45f));
        _scale = 1 / (1 + _g * (_g + 1 / _q));
    }
    // The high output depends on the band and low outputs of this same sample. That loop is solved
    // here in one step, where a delayed feedback would become unstable at high frequencies.
    const float high = (sample - (_g + 1 / _q) * _bandState - _lowState) * _scale;
    const float band = _g * high + _bandState;
    const float low = _g * band + _lowState;
    _bandState = _g * high + band + kSubnormalGuard;
    _lowState = _g * band + low + kSubnormalGuard;
    return low * _mix.low + band * _mix.band + high * _mix.high;
}

void Wave::Add(const Wave& other, float gain, float at) {
    const std::size_t start = SampleCount(at);
    // Grows the wave only if `other` ends later; the new samples are silent.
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
    // Starting above 0 avoids a division by zero: a silent wave stays silent.
    float peak = kSubnormalGuard;
    for (const float sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return std::move(*this).Gain(1 / peak);
}

Wave Wave::Fade(float in, float out) && {
    const std::size_t size = _samples.size();
    // A fade longer than the sound is shortened to fit it. If both together exceed the length they
    // overlap, and their gains multiply.
    const std::size_t rise = std::min(SampleCount(in), size);
    const std::size_t fall = std::min(SampleCount(out), size);
    for (std::size_t i = 0; i < rise; ++i) {
        _samples[i] *= FadeGain(i, rise);
    }
    for (std::size_t i = 0; i < fall; ++i) {
        // Counts back from the end, so the very last sample becomes exactly 0.
        _samples[size - 1 - i] *= FadeGain(i, fall);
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
    // The exponential never reaches 0 by itself, so the last fifth is faded out; the 1 ms rise
    // avoids a click at the start.
    return std::move(*this).Fade(0.001f, seconds / 5);
}

Wave Wave::Tremolo(float rate, float depth) && {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // The gain starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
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
    // At its centre the band output is `q` times the input, hence the division.
    return std::move(*this).Filter(centre, q, {.band = 1 / q});
}

Wave Wave::Filter(const Curve& frequency, float q, StateVariableFilter::Mix mix) && {
    StateVariableFilter filter(frequency, q, mix, _samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] = filter.Next(i, _samples[i]);
    }
    return std::move(*this);
}

Wave Wave::Drive(float amount) && {
    // Scales tanh(amount) back to 1. With an amount of 2, a sample of 0.5 becomes 0.76 / 0.96,
    // about 0.79: quiet parts rise while the peak stays. `amount` must not be 0.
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
    constexpr std::size_t kBlock = 4096;
    constexpr float kRoomCutoff = 200;

    // The tail is added first, as silence, so the echoes can ring on past the end of the dry
    // sound.
    _samples.resize(_samples.size() + SampleCount(tail));
    const std::size_t size = _samples.size();
    std::vector<Echoes> echoes;
    for (const std::size_t delay : kEchoDelays) {
        echoes.emplace_back(delay, tail);
    }
    std::vector<Diffuser> diffusers(kDiffusionDelays.begin(), kDiffusionDelays.end());
    StateVariableFilter rumble(kRoomCutoff, kFlatQ, {.high = 1}, size);
    const std::size_t fall = std::min(SampleCount(tail / 2), size);
    // Divided by the number of paths, so adding one would not make the room louder by itself.
    const float gain = wet / kEchoDelays.size();

    // The room is made a block at a time, and mixed in once its echoes have heard the dry sound there: a long piece
    // needs no second copy of itself.
    std::array<float, kBlock> room;
    // Echo paths, diffusers and the rumble filter keep their state between blocks, so the seams
    // are not heard. 10000 samples run as blocks of 4096, 4096 and 1808.
    for (std::size_t start = 0; start < size; start += kBlock) {
        const std::span<float> block(room.data(), std::min(kBlock, size - start));
        std::ranges::fill(block, 0.0f);
        for (Echoes& path : echoes) {
            // This must read the block before the loop below mixes the room into it, or the echoes
            // would be fed their own output.
            path.Run(std::span(_samples).subspan(start, block.size()), block);
        }
        for (Diffuser& diffuser : diffusers) {
            diffuser.Run(block);
        }
        for (std::size_t i = start; i < start + block.size(); ++i) {
            float echo = rumble.Next(i, block[i - start]);
            // Only the echoes are faded, over the last half of `tail`; the dry sound keeps its
            // level.
            if (i >= size - fall) {
                echo *= FadeGain(size - 1 - i, fall);
            }
            _samples[i] += echo * gain;
        }
    }
    return std::move(*this);
}

}
