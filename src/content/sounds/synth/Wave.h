#pragma once

#include "content/sounds/synth/Curve.h"
#include "engine/audio/AudioClip.h"

#include <span>
#include <utility>
#include <vector>

namespace Synth {

inline constexpr float kRate = AudioClip::kSampleRate;

std::size_t SampleCount(float seconds);

/// The resonance of a filter that neither rings nor dulls the edge of its band.
inline constexpr float kFlatQ = 0.7f;

/// A state-variable filter with trapezoidal integrators, which stays stable however fast its frequency moves. It runs
/// one sample at a time over a sound of `length` samples, along which `frequency` changes.
class StateVariableFilter {
public:
    /// How much of each output goes into the sound that comes out.
    struct Mix {
        float low = 0, band = 0, high = 0;
    };
    StateVariableFilter(Curve frequency, float q, Mix mix, std::size_t length)
        : _frequency(std::move(frequency)), _q(q), _mix(mix), _length(length) {}

    /// The sound out for `sample`, number `index` of the sound in; indices come in order.
    float Next(std::size_t index, float sample);

private:
    Curve _frequency;
    float _q;
    Mix _mix;
    std::size_t _length;
    float _bandState = 0, _lowState = 0, _g = 0, _scale = 0;
};

/// A mono sound under construction. Times are in seconds and frequencies in hertz. Each treatment consumes the wave
/// and returns the treated one, so a sound reads as a chain: `Noise(0.2f).LowPass(800).Decay(0.05f)`.
class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(float seconds) : _samples(SampleCount(seconds)) {}

    std::span<float> Samples() { return _samples; }
    std::span<const float> Samples() const { return _samples; }
    /// Cuts the end off, or adds silence to it.
    void Resize(std::size_t samples) { _samples.resize(samples); }
    /// Makes room to grow to `seconds` without copying itself.
    void Reserve(float seconds) { _samples.reserve(SampleCount(seconds)); }

    /// Mixes `other` in, starting `at` seconds from the beginning, and grows to hold it.
    void Add(const Wave& other, float gain = 1, float at = 0);
    Wave With(const Wave& other, float gain = 1, float at = 0) &&;

    Wave Gain(const Curve& gain) &&;
    /// Scales to a peak of 1.
    Wave Normalized() &&;
    Wave Fade(float in, float out) &&;
    /// The envelope of something struck: a quick start, a fall to 1/e every `time`, and a clean end.
    Wave Decay(float time) &&;
    Wave Tremolo(float rate, float depth) &&;

    Wave LowPass(const Curve& cutoff, float q = kFlatQ) &&;
    Wave HighPass(const Curve& cutoff, float q = kFlatQ) &&;
    /// Unit gain at the centre.
    Wave BandPass(const Curve& centre, float q) &&;
    /// Soft saturation; keeps a peak of 1 at 1.
    Wave Drive(float amount) &&;
    /// Adds a room whose echoes die away over `tail`, and grows by that much.
    Wave Reverb(float wet, float tail) &&;

private:
    Wave Filter(const Curve& frequency, float q, StateVariableFilter::Mix mix) &&;

    std::vector<float> _samples;
};

}
