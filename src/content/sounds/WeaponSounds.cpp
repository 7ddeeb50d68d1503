/*
 * Synthesizes shots, throws, blows and explosions. Most layer a pitched or noisy body, a sharp
 * `Snap` or `Thud` and sometimes echo, and `Drive` roughens what has been layered before it, so
 * the order of the calls decides which parts stay clean. `WeaponRecipes` hands the table to the
 * sound library.
 */
#include "content/sounds/Foley.h"
#include "content/sounds/Recipe.h"
#include "content/sounds/synth/Instruments.h"

namespace Sounds {
namespace {

using namespace Synth;

/// A bang that darkens as it dies away.
Wave Blast(float seconds, float brightness, int seed) {
    // The cutoff follows the loudness down: a brightness of 3000 opens at 3000 Hz and closes at
    // 240 Hz.
    return Noise(seconds, seed).LowPass(Curve{1, 0.35f, 0.15f, 0.08f} * brightness).Decay(seconds / 4).Normalized();
}

Wave CorkGun(int take) {
    return Sine(0.12f, Curve{950, 420, 330, 300} * Detune(take))
        .Decay(0.03f)
        .With(Snap(1800, 0.012f, take), 0.8f)
        .With(Blast(0.22f, 3000, take), 0.45f)
        .Drive(2)
        .Reverb(0.3f, 0.5f);
}

// Without echo, so the 0.14 s shot fits its 0.16 s clip.
Wave Pistol(int take) {
    return Square(0.14f, Curve{1500, 700, 420, 300} * Detune(take))
        .LowPass(3500)
        .Decay(0.04f)
        .With(Snap(2500, 0.012f, take));
}

Wave HandCannon(int take) {
    return Saw(0.26f, Curve{800, 300, 180, 120} * Detune(take))
        .LowPass(2500)
        .Decay(0.07f)
        .With(Blast(0.3f, 4500, take), 0.8f)
        .With(Thud(120, 0.05f), 0.7f)
        .Drive(1.5f)
        .Reverb(0.25f, 0.4f);
}

// The two clicks at 0.32 and 0.42 s, low then high, work the pump after the shot. They come after
// `Drive`, so they are not distorted with the blast.
Wave Shotgun(int take) {
    return Blast(0.42f, 6000 * Detune(take), take)
        .With(Thud(95, 0.06f), 0.7f)
        .Drive(2)
        .With(Snap(1400, 0.01f, take), 0.5f, 0.32f)
        .With(Snap(2200, 0.01f, take), 0.55f, 0.42f);
}

// The snap lasts 6 * 0.018 = 0.108 s, inside the 0.13 s clip. Four takes are pitched at 1, 1.07,
// 0.93 and 1.14.
Wave Rifle(int take) {
    return Snap(1900 * Detune(take), 0.018f, take)
        .With(Saw(0.08f, Curve{620, 260, 190} * Detune(take)).LowPass(2500).Decay(0.025f), 0.9f)
        .Drive(2);
}

Wave Throw(int take) {
    return Whoosh(0.24f, Curve{600, 2200, 900} * Detune(take), take)
        .With(Struck(2900 * Detune(take), {{1, 1, 0.04f}, {1.42f, 0.5f, 0.03f}}), 0.12f);
}

Wave Bonk(int take) {
    return Thud(160 * Detune(take), 0.04f)
        .With(WoodBlock(520 * Detune(take)))
        .With(Snap(1100, 0.025f, take), 0.7f)
        .Drive(1.5f);
}

// The debris is added after `Drive` and starts at 0.25 s, once the first burst has passed.
Wave Bomb(int take) {
    return Blast(1.2f, 3200 * Detune(take), take)
        .With(Thud(75, 0.16f), 0.7f)
        .Drive(2.5f)
        .With(Crackle(0.8f, 22, 1500, take).Gain({1, 0.1f}), 0.3f, 0.25f)
        .Reverb(0.3f, 0.7f);
}

// The crack and its falling zap come first, and the thunder rolls in 0.1 s later, lasting until
// 1.8 s of the 2 s clip.
Wave Lightning(int) {
    return Crackle(0.22f, 60, 3500, 1)
        .With(Saw(0.25f, {2400, 500, 110}, {.rate = 70, .depth = 0.3f}).LowPass(5000).Decay(0.1f), 0.6f)
        .With(Blast(1.7f, 1500, 2).Tremolo(7, 0.5f), 1, 0.1f)
        .Drive(1.5f)
        .Reverb(0.4f, 0.9f);
}

constexpr Recipe kRecipes[] = {
    {"cork_gun", 0.5f, CorkGun, 3}, {"pistol", 0.16f, Pistol, 3}, {"hand_cannon", 0.45f, HandCannon, 3},
    {"shotgun", 0.55f, Shotgun, 3}, {"rifle", 0.13f, Rifle, 4},   {"throw", 0.26f, Throw, 3},
    {"bonk", 0.24f, Bonk, 3},       {"bomb", 1.4f, Bomb, 2},      {"lightning", 2.0f, Lightning},
};

}

std::span<const Recipe> WeaponRecipes() {
    return kRecipes;
}

}
