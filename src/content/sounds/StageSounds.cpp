/*
 * Synthesizes the sounds of the stages: lava, ropes, glass, candy, mud, paper and the doll. Small
 * generators at the top scatter or filter many grains, and the render functions layer them with
 * foley and instruments. Sounds that loop are made to run past their length, or to repeat in step
 * with it, so that no seam is heard. `StageRecipes` gives the table to the sound library, and its
 * looping entries share their length constants with the functions that render them.
 */
#include "content/sounds/Foley.h"
#include "content/sounds/Recipe.h"
#include "content/sounds/synth/Score.h"

namespace Sounds {
namespace {

using namespace Synth;

constexpr float kLavaSeconds = 16;
constexpr float kRopeSeconds = 3.2f;
constexpr float kScratchSeconds = 2.4f;

/// Steady noise for a loop of `seconds`: its end runs over and fades across its start.
Wave Bed(float seconds, float pitch, float q) {
    // Both fades last as long as the overlap, so the tail sinks while the start rises beneath it
    // and the level holds. A 16 s bed is thus 16.4 s long.
    constexpr float kOverlap = 0.4f;
    return Noise(seconds + kOverlap, 7).BandPass(pitch, q).LowPass(pitch * 3).Fade(kOverlap, kOverlap).Normalized();
}

Wave Bubbles(float seconds, int count, float pitch, float length, int seed) {
    return Scatter(seconds, count, seed, [=](Dice& dice) {
        // One roll sets both pitch and length, so big bubbles are low and slow: with a pitch of
        // 210 and a length of 0.15 s, size 1.6 gives 131 Hz for 0.24 s and size 0.6 gives 350 Hz
        // for 0.09 s.
        const float size = dice.Roll(0.6f, 1.6f);
        return Bubble(pitch / size, length * size);
    });
}

/// Fibres or timber slipping `rate` times a second, each slip ringing the body at `pitch`.
Wave Creak(float seconds, const Curve& rate, float pitch) {
    // The high-pass removes the saw's own low tone and leaves the sharp edge of each slip to
    // excite the two resonances. Each filter chain starts from a copy, since both need the same
    // slips.
    const Wave slips = Saw(seconds, rate, {.rate = 11, .depth = 0.08f}).HighPass(pitch);
    return Wave(slips)
        .BandPass({pitch, pitch * 1.2f}, 9)
        .With(Wave(slips).BandPass(pitch * 2.3f, 11), 0.7f)
        .Fade(seconds / 3, seconds / 4)
        .Normalized();
}

Wave Shards(float seconds, int count, float pitch, int seed) {
    const auto shard = [pitch](Dice& dice) {
        return Struck(pitch * dice.Roll(0.6f, 1.7f), {{1, 1, 0.04f}, {1.73f, 0.6f, 0.025f}, {2.41f, 0.4f, 0.015f}});
    };
    return Scatter(seconds, count, seed, shard).Gain({1, 0.5f, 0.25f, 0.1f});
}

Wave GlassBreak(int take) {
    return Snap(3800, 0.06f, take)
        .With(Thud(210, 0.025f), 0.5f)
        .With(Shards(0.75f, 42, 3400 * Detune(take), take), 0.9f)
        .Reverb(0.3f, 0.6f);
}

// The noise is normalized before the bubbles are added, so their gains are relative to a known
// peak.
Wave Splash(int take) {
    return Noise(0.8f, take)
        .BandPass({900, 3200, 2400, 1800, 1300}, 0.8f)
        .Decay(0.18f)
        .Fade(0.02f, 0)
        .Normalized()
        .With(Bubble(210 * Detune(take), 0.16f), 0.7f)
        .With(Bubbles(0.65f, 14, 950, 0.05f, take).Gain({1, 0.3f}), 0.4f, 0.12f);
}

Wave Earthquake(int) {
    return Noise(4.0f, 3)
        .LowPass(210, 1.5f)
        .Tremolo(9, 0.55f)
        .Fade(0.25f, 1)
        .Normalized()
        .With(Crackle(3.6f, 36, 1900, 4), 0.5f)
        .With(Creak(1.1f, {25, 70, 40}, 420), 0.4f, 0.3f)
        .With(Creak(1.2f, {60, 35, 90}, 560), 0.4f, 1.9f)
        .Reverb(0.3f, 0.6f);
}

// Long, so made a layer at a time, with no more than two layers held at once, and with room from the start for the
// echoes' tail and the mastering's.
Wave Lava(int) {
    Wave lava = Bed(kLavaSeconds, 150, 0.8f);
    lava.Reserve(kLavaSeconds + 1);
    lava.Add(Bubbles(kLavaSeconds, 52, 210, 0.15f, 1), 0.9f);
    lava.Add(Crackle(kLavaSeconds, 90, 2600, 2), 0.18f);
    return std::move(lava).Reverb(0.3f, 0.7f);
}

// Four pulls start 0.8 s apart, and 4 * 0.8 s is the loop's 3.2 s, so the rhythm carries on across
// the seam. Each creak lasts 0.5 to 0.6 s and leaves a gap before the next.
Wave RopePull(int) {
    return Creak(0.55f, {28, 55, 42}, 480)
        .With(Creak(0.5f, {48, 34, 26}, 400), 0.8f, 0.8f)
        .With(Creak(0.6f, {30, 46, 62}, 520), 1, 1.6f)
        .With(Creak(0.5f, {52, 40, 24}, 430), 0.8f, 2.4f)
        .With(Bed(kRopeSeconds, 700, 1), 0.06f);
}

// Creaks of 1 s start every 0.8 s, so they overlap and the strain never lets go. The last runs to
// 3.4 s, 0.2 s past the loop's length, to lap over the first as the others do.
Wave RopeStrain(int) {
    return Creak(1.0f, {80, 125, 150}, 760)
        .With(Creak(1.0f, {140, 105, 165}, 880), 1, 0.8f)
        .With(Creak(1.0f, {95, 160, 185}, 800), 1, 1.6f)
        .With(Creak(1.0f, {170, 120, 90}, 920), 1, 2.4f)
        .With(Crackle(kRopeSeconds, 22, 2400, 3), 0.6f);
}

Wave MudDrop(int take) {
    return Thud(120 * Detune(take), 0.06f)
        .With(Noise(0.35f, take).BandPass({2200, 700, 350}, 3).Decay(0.09f).Normalized(), 0.9f)
        .With(Bubbles(0.3f, 4, 330, 0.08f, take), 0.45f, 0.12f);
}

/// A drum roll and a stern chord: the losing side's moment has come.
Wave TugDefeat(int) {
    Score score({.stepSeconds = 0.05f, .stepsPerBar = 24});
    // After a rest on step 11, snare, kick and cymbal strike together on step 12, at 12 * 0.05 =
    // 0.6 s, which is also the start of the trumpet chord below. A new step length must move that
    // chord.
    score.Beat(Snare(), 0.8f, "xxxxxxXxXXX.X...........");
    score.Beat(Kick(), 1.0f, "............X...........");
    score.Beat(Cymbal(), 0.3f, "............X...........");
    return std::move(score).Mix().With(Phrase(Trumpet, 0.7f, "D3+A3+F4+G#4"), 0.4f, 0.6f).Reverb(0.35f, 0.8f);
}

/// The doll's head ratchets round and its eyes sweep the lane.
Wave DollScan(int) {
    return Phrase(Marimba, 0.04f, "C6 A5 C6 A5 C6 A5")
        .Gain(0.3f)
        .With(Crackle(0.25f, 8, 2000, 1), 0.6f)
        .With(Phrase(Clarinet, 0.11f, "A4+Eb5 . A4+Eb5"), 0.5f, 0.05f)
        .With(Sine(1.1f, {600, 1250, 700, 1250, 600}).Tremolo(17, 0.7f).Fade(0.1f, 0.4f), 0.4f, 0.4f)
        .Reverb(0.3f, 0.6f);
}

Wave CandySnap(int take) {
    return Snap(2600 * Detune(take), 0.012f, take)
        .With(WoodBlock(1350 * Detune(take)), 0.7f)
        .With(Crackle(0.2f, 10, 3600, take).Gain({1, 0.2f}), 0.5f, 0.02f)
        .With(Bell(1568 * Detune(take), 0), 0.2f, 0.04f)
        .Drive(2);
}

Wave CandyShatter(int) {
    return Snap(1500, 0.035f, 1)
        .With(Thud(160, 0.04f), 0.7f)
        .With(Crackle(0.55f, 46, 2200, 2).Gain({1, 0.4f, 0.1f}), 0.9f)
        .With(Phrase(Pizzicato, 0.18f, "F4+B4 E4+Bb4"), 0.45f, 0.3f)
        .Reverb(0.25f, 0.5f);
}

// Five pulses a second make exactly 12 in the 2.4 s loop, so the bed's overlapping tail pulses in
// step with its start. Another rate or length should keep a whole number.
Wave NeedleScratch(int) {
    return Bed(kScratchSeconds, 3000, 2).Tremolo(5, 0.75f).With(Crackle(kScratchSeconds, 110, 3400, 5), 0.6f);
}

Wave PaperSlap(int take) {
    return Snap(1700 * Detune(take), 0.022f, take)
        .With(Snap(600, 0.03f, take + 1), 0.7f)
        .With(Thud(170, 0.02f), 0.6f)
        .Drive(2)
        .Reverb(0.25f, 0.35f);
}

Wave PaperThrow(int take) {
    return Whoosh(0.4f, Curve{700, 2600, 1300} * Detune(take), take).Tremolo(34, 0.55f);
}

// The order is name, seconds, render function, takes and ending, so a looping sound has to spell
// out its single take.
constexpr Recipe kRecipes[] = {
    {"glass_break", 1.1f, GlassBreak, 3},
    {"splash", 0.9f, Splash, 3},
    {"earthquake", 4.0f, Earthquake},
    {"lava", kLavaSeconds, Lava, 1, Ending::Loop},
    {"rope_pull", kRopeSeconds, RopePull, 1, Ending::Loop},
    {"rope_strain", kRopeSeconds, RopeStrain, 1, Ending::Loop},
    {"mud_drop", 0.55f, MudDrop, 3},
    {"tug_defeat", 1.7f, TugDefeat},
    {"doll_scan", 1.7f, DollScan},
    {"candy_snap", 0.7f, CandySnap, 3},
    {"candy_shatter", 1.1f, CandyShatter},
    {"needle_scratch", kScratchSeconds, NeedleScratch, 1, Ending::Loop},
    {"paper_slap", 0.35f, PaperSlap, 2},
    {"paper_throw", 0.4f, PaperThrow, 2},
};

}

std::span<const Recipe> StageRecipes() {
    return kRecipes;
}

}
