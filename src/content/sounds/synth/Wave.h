#pragma once

#include "content/sounds/synth/Curve.h"
#include "engine/audio/AudioClip.h"

#include <span>
#include <vector>

namespace Synth {

inline constexpr float kRate = AudioClip::kSampleRate;

std::size_t SampleCount(float seconds);

/// A mono sound under construction. Times are in seconds and frequencies in hertz. Each treatment consumes the wave
/// and returns the treated one, so a sound reads as a chain: `Noise(0.2f).LowPass(800).Decay(0.05f)`.
class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(float seconds) : _samples(SampleCount(seconds)) {}

    std::span<float> Samples() { return _samples; }
    std::span<const float> Samples() const { return _samples; }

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

    Wave LowPass(const Curve& cutoff, float q = 0.7f) &&;
    Wave HighPass(const Curve& cutoff, float q = 0.7f) &&;
    /// Unit gain at the centre.
    Wave BandPass(const Curve& centre, float q) &&;
    /// Soft saturation; keeps a peak of 1 at 1.
    Wave Drive(float amount) &&;
    /// Adds a room whose echoes die away over `tail`, and grows by that much.
    Wave Reverb(float wet, float tail) &&;

private:
    struct FilterMix {
        float low = 0, band = 0, high = 0;
    };
    Wave Filter(const Curve& frequency, float q, FilterMix mix) &&;

    std::vector<float> _samples;
};

}
