/*
 * Gives the hen and the doll their voices by sending a buzzing saw, the reed, through a throat of
 * resonant filters. `Cluck` and `Sing` take a pitch and a length, so a score can play them like
 * instruments.
 */
#include "content/sounds/synth/Hen.h"

#include "content/sounds/synth/Oscillators.h"

namespace Synth {
namespace {

/// `opening` moves the resonances from a closed "oo" (about 0.5) to a wide "aa" (1).
Wave Throat(const Wave& reed, const Curve& opening) {
    // Two resonances move with `opening`, from 500 and 875 Hz at 0.5 to 1000 and 1750 Hz at 1; the
    // third stays put. Each filters its own copy of the reed.
    return Wave(reed)
        .BandPass(opening * 1000, 3.5f)
        .With(Wave(reed).BandPass(opening * 1750, 5), 0.9f)
        .With(Wave(reed).BandPass(3100, 6), 0.5f)
        .LowPass(6000)
        .Normalized();
}

}

Wave Cluck(float pitch, float seconds) {
    // Capped so that a long note in a score is still a short cluck.
    const float length = std::min(seconds, 0.13f);
    const Wave reed = Saw(length, Curve{0.75f, 1.08f, 1, 0.95f, 0.7f} * pitch);
    return Throat(reed, {0.45f, 0.85f, 0.8f, 0.5f}).Gain({1, 1, 0.6f, 0.2f}).Fade(0.004f, 0.015f);
}

Wave Squawk(float seconds, const Curve& pitch, float rasp) {
    // `rasp` scales the wobble, the octave below, the noise and the flutter together; at 0 a plain
    // saw remains.
    const Wave reed = Saw(seconds, pitch, {.rate = 31, .depth = 0.025f * rasp})
                          .With(Saw(seconds, pitch * 0.5f), 0.25f * rasp)
                          .With(Noise(seconds), 0.3f * rasp)
                          .Tremolo(68, 0.5f * rasp);
    return Throat(reed, {0.55f, 1.1f, 1.1f, 1.05f, 1, 0.9f, 0.65f}).Fade(0.008f, seconds / 3);
}

Wave Sing(float pitch, float seconds) {
    const Wave reed = Saw(seconds, pitch, {.rate = 6.5f, .depth = 0.008f});
    return Throat(reed, {0.5f, 0.9f, 0.95f, 0.9f, 0.7f}).Fade(0.012f, 0.05f);
}

}
