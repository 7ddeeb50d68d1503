/*
 * Builds each voice as a chain of Wave treatments over the raw waves of Oscillators.h: strings for
 * the plucked notes, overtone lists for the struck ones, filtered saws, squares and sines for the
 * held ones, noise for the drums. The pitched voices share one signature, so Score can call them
 * through an Instrument pointer, and those that ring for a fixed time ignore `seconds`. Nothing is
 * kept between calls.
 */
#include "content/sounds/synth/Instruments.h"

#include "content/sounds/synth/Oscillators.h"

namespace Synth {

Wave Banjo(float pitch, float seconds) {
    return String(seconds + 0.3f, pitch, 5000, 0.16f).HighPass(250);
}

Wave Pizzicato(float pitch, float /*seconds*/) {
    return String(0.5f, pitch, pitch * 4, 0.11f);
}

Wave UprightBass(float pitch, float seconds) {
    // Bright for a bass: a phone's speaker plays only the overtones.
    return String(seconds + 0.2f, pitch, 900, 0.3f);
}

// Lasts as long as its slowest overtone needs, 0.22 * 5 = 1.1 s, whatever the step length.
Wave Bell(float pitch, float /*seconds*/) {
    return Struck(pitch, {{1, 1, 0.22f}, {2, 0.25f, 0.14f}, {2.76f, 0.3f, 0.07f}, {5.4f, 0.12f, 0.03f}});
}

Wave MusicBox(float pitch, float /*seconds*/) {
    return Struck(pitch, {{1, 1, 0.35f}, {2, 0.15f, 0.2f}, {3, 0.08f, 0.1f}, {6.27f, 0.15f, 0.025f}});
}

Wave Marimba(float pitch, float /*seconds*/) {
    return Struck(pitch, {{1, 1, 0.11f}, {4, 0.35f, 0.03f}, {9.9f, 0.1f, 0.008f}});
}

// The layers add up to well over 1, so the level is set last, by Normalized. The short noise is
// the puff of breath that starts the note.
Wave Calliope(float pitch, float seconds) {
    constexpr Vibrato kWobble{.rate = 6, .depth = 0.005f};
    return Sine(seconds, pitch, kWobble)
        .With(Sine(seconds, pitch * 2, kWobble), 0.3f)
        .With(Square(seconds, pitch / 2, kWobble).LowPass(2200), 0.3f)
        .With(Noise(0.06f).BandPass(pitch * 2, 4).Decay(0.03f), 0.8f)
        .Gain({1, 0.8f, 0.7f})
        .Fade(0.012f, 0.05f)
        .Normalized();
}

// The cutoff is a multiple of the pitch, so low and high notes keep the same colour: at 440 Hz its
// points are 1320, 1980 and 1100 Hz.
Wave Clarinet(float pitch, float seconds) {
    return Square(seconds, pitch, {.rate = 5, .depth = 0.004f})
        .LowPass({pitch * 3, pitch * 4.5f, pitch * 2.5f})
        .Fade(0.02f, 0.06f)
        .Normalized();
}

// The second saw is 0.4% sharp and has no vibrato: at 440 Hz the two drift past each other about
// 1.8 times a second, which thickens the tone.
Wave Trumpet(float pitch, float seconds) {
    return Saw(seconds, pitch, {.rate = 5.5f, .depth = 0.005f})
        .With(Saw(seconds, pitch * 1.004f), 0.4f)
        .LowPass({1500, 3800, 3200, 2800, 2400, 1600}, 1.1f)
        .Fade(0.015f, seconds / 3)
        .Normalized();
}

Wave Tuba(float pitch, float seconds) {
    return Saw(seconds, pitch).LowPass({350, 850, 600, 450, 300}, 1.2f).Fade(0.015f, 0.08f).Normalized();
}

// Rise and fall take a third of the held time each, so they never overlap. The two saws differ in
// tuning and vibrato rate, to sound like several players and not one.
Wave Violins(float pitch, float seconds) {
    const float held = seconds + 0.3f;
    return Saw(held, pitch * 0.997f, {.rate = 4.7f, .depth = 0.003f})
        .With(Saw(held, pitch * 1.003f, {.rate = 5.6f, .depth = 0.003f}))
        .LowPass(1300)
        .Fade(held / 3, held / 3)
        .Normalized();
}

Wave Kick() {
    return Sine(0.2f, {190, 85, 62, 55, 50, 48}).Decay(0.06f).With(Noise(0.02f).LowPass(2500).Decay(0.004f), 0.5f);
}

Wave Snare() {
    return Noise(0.2f, 1).BandPass(3000, 0.6f).Decay(0.045f).With(Sine(0.1f, {240, 180}).Decay(0.025f), 0.5f);
}

Wave Shaker() {
    return Noise(0.08f, 2).BandPass(7000, 1.5f).Decay(0.02f).Fade(0.008f, 0).Normalized();
}

Wave Cymbal() {
    return Noise(1.4f, 3).HighPass(4000).LowPass({12000, 6000}).Decay(0.3f).Normalized();
}

Wave WoodBlock(float pitch) {
    return Struck(pitch, {{1, 1, 0.018f}, {1.58f, 0.4f, 0.01f}, {2.9f, 0.3f, 0.005f}});
}

}
