/*
 * Renders the raw waves. Sine, Saw and Square run through one phase counter, Oscillate, and differ
 * just in the function that turns a phase into a sample; Noise draws its samples from a seeded
 * Dice. String, Struck and Scatter build on these and on Wave's treatments, and end by
 * normalizing, since their layers add up to unpredictable peaks.
 */
#include "content/sounds/synth/Oscillators.h"

#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// `shape` maps a phase in [0, 1) and the phase step to a sample.
template <typename Shape>
Wave Oscillate(float seconds, const Curve& pitch, Vibrato vibrato, Shape shape) {
    // Pitch and vibrato are worked out once in 8 samples to save time. Sample 0 is one of these,
    // so `step` is set before its first use.
    constexpr std::size_t kRetuneEvery = 8;
    Wave wave(seconds);
    const std::span<float> samples = wave.Samples();
    float phase = 0;
    float step = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            const float time = static_cast<float>(i) / kRate;
            step = pitch.At(time / seconds) * (1 + vibrato.depth * std::sin(kTurn * vibrato.rate * time)) / kRate;
        }
        samples[i] = shape(phase, step);
        phase += step;
        // One subtraction is enough as long as the pitch stays below the sample rate, which keeps
        // `step` under 1.
        if (phase >= 1) {
            phase -= 1;
        }
    }
    return wave;
}

/// A sawtooth with its jump rounded over two samples, which removes most of the aliasing.
float SmoothSaw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // Both sides of the jump bend to meet at 0. With a step of 0.01, phase 0.995 gives 0.99 - 0.25
    // = 0.74 and phase 0.005 gives -0.99 + 0.25 = -0.74.
    if (phase < step) {
        const float rest = 1 - phase / step;
        return ramp + rest * rest;
    }
    if (phase > 1 - step) {
        const float rest = 1 - (1 - phase) / step;
        return ramp - rest * rest;
    }
    return ramp;
}

}

Wave Sine(float seconds, const Curve& pitch, Vibrato vibrato) {
    return Oscillate(seconds, pitch, vibrato, [](float phase, float) { return std::sin(kTurn * phase); });
}

Wave Saw(float seconds, const Curve& pitch, Vibrato vibrato) {
    return Oscillate(seconds, pitch, vibrato, SmoothSaw);
}

Wave Square(float seconds, const Curve& pitch, Vibrato vibrato) {
    return Oscillate(seconds, pitch, vibrato, [](float phase, float step) {
        // Two saws half a turn apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1
        // and phase 0.75 gives 0.5 + 0.5 = 1. Both jumps come out already smoothed.
        return SmoothSaw(phase, step) - SmoothSaw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    });
}

Wave Noise(float seconds, int seed) {
    Wave wave(seconds);
    Dice dice(seed);
    for (float& sample : wave.Samples()) {
        sample = dice.Roll(-1, 1);
    }
    return wave;
}

Wave String(float seconds, float pitch, float brightness, float ring) {
    // The averaging in the loop delays by half a sample; an all-pass makes up the fraction, to keep the string in tune.
    const float period = kRate / pitch - 0.5f;
    // Taking off 0.1 keeps the fraction between about 0.1 and 1.1, so the all-pass coefficient
    // stays well below 1, where it would settle slowly. A period of 100.3 gives delay 100 and
    // fraction 0.3; 100.05 gives 99 and 1.05.
    const auto delay = static_cast<std::size_t>(period - 0.1f);
    const float fraction = period - static_cast<float>(delay);
    const float allPass = (1 - fraction) / (1 + fraction);

    Wave wave(seconds);
    // The pluck is a single period of saw and noise; all later sound comes from the loop below
    // feeding it back.
    wave.Add(Saw(1 / pitch, pitch).With(Noise(1 / pitch, static_cast<int>(pitch)), 0.6f));
    const std::span<float> samples = wave.Samples();
    float lastIn = 0;
    float lastOut = 0;
    // Starts where both delayed samples exist. They are read from the output itself, so this must
    // run forwards.
    for (std::size_t i = delay + 1; i < samples.size(); ++i) {
        const float in = (samples[i - delay] + samples[i - delay - 1]) / 2;
        lastOut = allPass * (in - lastOut) + lastIn;
        lastIn = in;
        samples[i] += lastOut;
    }
    return std::move(wave).HighPass(pitch / 2).LowPass({brightness, brightness / 2}).Decay(ring).Normalized();
}

// Each sine is cut after five decay times, when it is down to e^-5, under 1% of its start.
// Overtones at 16 kHz or above are left out, so high notes have fewer.
Wave Struck(float pitch, std::initializer_list<Overtone> overtones) {
    constexpr float kHighestAudible = 16000;
    constexpr float kDecaysToSilence = 5;
    Wave wave;
    for (const auto& [ratio, level, decay] : overtones) {
        if (pitch * ratio < kHighestAudible) {
            wave.Add(Sine(decay * kDecaysToSilence, pitch * ratio).Decay(decay), level);
        }
    }
    return std::move(wave).Normalized();
}

Wave Scatter(float seconds, int count, int seed, const std::function<Wave(Dice&)>& grain) {
    Wave wave(seconds);
    Dice dice(seed);
    const float slot = seconds / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Each grain falls somewhere within its own slot, which avoids long gaps: of 10 grains in
        // 1 s, number 3 starts between 0.3 and 0.4 s. Time, level and grain draw from the same
        // dice in that order, so an extra draw changes all the grains that follow.
        const float at = (static_cast<float>(i) + dice.Roll(0, 1)) * slot;
        const float level = dice.Roll(0.3f, 1);
        wave.Add(grain(dice), level, at);
    }
    return std::move(wave).Normalized();
}

}
