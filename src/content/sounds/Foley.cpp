/*
 * Builds the short noises that the recipes layer, each from a sine or seeded noise shaped by
 * filters and an envelope; `Crackle` scatters many a `Snap`.
 */
#include "content/sounds/Foley.h"

namespace Sounds {

using namespace Synth;

// The pitch falls fastest at the start: for 160 Hz it opens at 320, is at 176 after a fifth of the
// length and ends at 104.
Wave Thud(float pitch, float decay) {
    return Sine(decay * 5, Curve{2, 1.1f, 0.9f, 0.8f, 0.7f, 0.65f} * pitch).Decay(decay).Drive(1.8f);
}

Wave Snap(float pitch, float decay, int seed) {
    return Noise(decay * 6, seed).BandPass(pitch, 1.2f).Decay(decay).Normalized();
}

Wave Whoosh(float seconds, const Curve& pitch, int seed) {
    return Noise(seconds, seed)
        .BandPass(pitch, 2.5f)
        .LowPass(pitch * 3)
        .Gain({0, 0.45f, 1, 0.5f, 0.15f, 0})
        .Normalized();
}

Wave Bubble(float pitch, float seconds) {
    return Sine(seconds, Curve{0.7f, 1, 1.4f, 2} * pitch).Decay(seconds / 3);
}

Wave Crackle(float seconds, int count, float pitch, int seed) {
    return Scatter(seconds, count, seed, [pitch](Dice& dice) {
        // Rolled in its own statement, since `dice.Seed()` below draws from the same dice and the
        // order of arguments is unspecified.
        const float spread = dice.Roll(0.5f, 1.6f);
        return Snap(pitch * spread, 0.003f, dice.Seed());
    });
}

Wave Flutter(float seconds, int seed) {
    return Noise(seconds, seed).BandPass(900, 0.9f).LowPass(3000).Tremolo(15, 1).Fade(0.02f, seconds / 2).Normalized();
}

}
