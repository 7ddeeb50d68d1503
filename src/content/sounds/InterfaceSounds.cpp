/*
 * Synthesizes the sounds of menus, rewards and results. Short effects layer foley and instruments
 * directly, while the longer fanfares write parts into a `Score`, mix it and add echo. Layers are
 * lined up by hand: a start time in seconds often stands for a step of the phrase beside it, so a
 * change of tempo must move both. `InterfaceRecipes` exposes the table from which the sound
 * library makes its clips.
 */
#include "content/sounds/Foley.h"
#include "content/sounds/Recipe.h"
#include "content/sounds/synth/Hen.h"
#include "content/sounds/synth/Score.h"

namespace Sounds {
namespace {

using namespace Synth;

// The partials are not whole multiples of the pitch, which makes the ring metallic: 2000 Hz also
// sounds at 3020 and 4640 Hz, each higher one softer and shorter.
Wave Clink(float pitch) {
    return Struck(pitch, {{1, 1, 0.05f}, {1.51f, 0.5f, 0.035f}, {2.32f, 0.35f, 0.02f}});
}

Wave CoinShower(float seconds, int count, int seed) {
    return Scatter(seconds, count, seed, [](Dice& dice) { return Clink(dice.Roll(2100, 3600)); });
}

Wave Button(int take) {
    return Bubble(520 * Detune(take), 0.08f).With(WoodBlock(950 * Detune(take)), 0.5f);
}

Wave SwitchSkin(int take) {
    return Whoosh(0.13f, {900, 2800}, take).Gain(0.45f).With(Marimba(880 * Detune(take), 0), 1, 0.04f);
}

Wave Purchase(int) {
    return Crackle(0.07f, 4, 1800, 1)
        .With(Thud(170, 0.02f), 0.5f)
        .With(Phrase(Bell, 0.09f, "G6 C7+E6"), 0.6f, 0.09f)
        .With(CoinShower(0.4f, 7, 2), 0.35f, 0.2f)
        .Reverb(0.25f, 0.6f);
}

// The final chord is step 9 of the bell phrase, at 9 * 0.06 = 0.54 s, which is where the cymbal
// starts.
Wave UnlockSkin(int) {
    return Phrase(Bell, 0.06f, "D5 F#5 A5 B5 D6 F#6 A6 B6 . D7+A6+D6")
        .With(Phrase(Violins, 0.9f, "D4+A4+F#5"), 0.45f, 0.25f)
        .With(Whoosh(0.9f, {1500, 7000}, 1), 0.3f)
        .With(Cymbal(), 0.25f, 0.54f)
        .Reverb(0.45f, 1.1f);
}

// Five bell notes of 0.17 s last 0.85 s, the length of the coin shower.
Wave Coins(int take) {
    return CoinShower(0.85f, 12, take).With(Phrase(Bell, 0.17f, "C6 E6 G6 A6 C7"), 0.4f).Reverb(0.2f, 0.5f);
}

Wave ClaimCoins(int) {
    return Bubble(400, 0.1f)
        .With(Phrase(Marimba, 0.05f, "G5 C6 E6 G6"), 0.8f)
        .With(CoinShower(0.25f, 8, 9), 0.5f, 0.1f);
}

/// A referee's pea whistle: one short blast, one long.
Wave GameStart(int) {
    const auto blast = [](float seconds) {
        // Vibrato and tremolo share the rate of 36, so pitch and loudness flutter together as if
        // by one rolling pea.
        return Sine(seconds, {1950, 2150, 2150, 2170, 2100}, {.rate = 36, .depth = 0.035f})
            .With(Noise(seconds).BandPass(2200, 4), 0.6f)
            .Tremolo(36, 0.5f)
            .Fade(0.012f, 0.04f);
    };
    return blast(0.12f).With(blast(0.42f), 1, 0.18f).Reverb(0.3f, 0.5f);
}

// The parts meet on step 9, at 0.99 s, where the top trumpet reaches C6, the tuba returns to C3
// and the cymbal crashes. The 16 steps last 1.76 s, and the recipe's 2.3 s leave room for the
// echo.
Wave GameWin(int) {
    Score score({.stepSeconds = 0.11f, .stepsPerBar = 16});
    score.Play(Trumpet, 1.0f, "G4 C5 E5 D5 - F5 A5 - B5 C6 - - - - - -");
    score.Play(Trumpet, 0.4f, "E4 G4 C5 A4 - D5 F5 - G5 E5+G5 - - - - - -");
    score.Play(Tuba, 0.8f, "C3 - . F2 - . G2 - . C3 - - - - - -");
    score.Beat(Snare(), 0.7f, "XxxX..XxxX......");
    score.Beat(Cymbal(), 0.5f, ".........X......");
    return std::move(score).Mix().Reverb(0.35f, 0.9f);
}

Wave WinPopup(int) {
    Score score({.stepSeconds = 0.1f, .stepsPerBar = 12});
    score.Play(Marimba, 1.0f, "E5 G5 C6 . A5 C6 E6 . G6+C6 . . .");
    score.Play(Bell, 0.4f, ". . . . . . . . C7 G6 E7 .");
    score.Play(Banjo, 0.4f, "C4+E4+G4 - - . C4+F4+A4 - - . E4+G4+C5 - - -");
    // The sparkle starts at 0.8 s with the last chord, on step 8 of 0.1 s.
    return std::move(score).Mix().With(Crackle(0.7f, 40, 2500, 4).Gain({1, 0}), 0.3f, 0.8f).Reverb(0.35f, 0.8f);
}

/// A clarinet shrugs, and a hen grumbles about it.
Wave LosePopup(int) {
    Score score({.stepSeconds = 0.16f, .stepsPerBar = 16});
    score.Play(Clarinet, 0.8f, "G4 - Eb4 F4 - D4 B3 - C4 - - - . . . .");
    score.Play(Tuba, 0.7f, "C3 - . Ab2 - . G2 - C2 - - - . . . .");
    // The clarinet and tuba fall silent at step 12, so the hen's two clucks on steps 13 and 14 are
    // heard alone.
    score.Play(Cluck, 0.9f, ". . . . . . . . . . . . . Eb4 C4 .");
    return std::move(score).Mix().Reverb(0.3f, 0.7f);
}

constexpr Recipe kRecipes[] = {
    {"button", 0.12f, Button, 3},    {"switch_skin", 0.45f, SwitchSkin, 3},
    {"purchase", 1.2f, Purchase},    {"unlock_skin", 2.0f, UnlockSkin},
    {"coins", 1.5f, Coins, 2},       {"claim_coins", 0.7f, ClaimCoins},
    {"game_start", 0.9f, GameStart}, {"game_win", 2.3f, GameWin},
    {"win_popup", 1.9f, WinPopup},   {"lose_popup", 2.7f, LosePopup},
};

}

std::span<const Recipe> InterfaceRecipes() {
    return kRecipes;
}

}
