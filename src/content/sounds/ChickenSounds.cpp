/*
 * Synthesizes the hen's noises, from footsteps and clucks to falls and burns, by layering voices
 * and foley at set gains and start times. The table at the end gives each render function a name,
 * a length and a number of takes, and `ChickenRecipes` hands it to the sound library, which
 * renders later. The take number picks the detuning and most noise seeds, so a given take comes
 * out the same whenever it is rendered.
 */
#include "content/sounds/Foley.h"
#include "content/sounds/Recipe.h"
#include "content/sounds/synth/Hen.h"
#include "content/sounds/synth/Score.h"

namespace Sounds {
namespace {

using namespace Synth;

constexpr int kFootsteps = 12;
constexpr float kStride = 0.16f;

// The noise is filtered along the same pitch curve as the sine, so the breath slides with the
// tone.
Wave SlideWhistle(float seconds, const Curve& pitch, Vibrato vibrato) {
    return Sine(seconds, pitch, vibrato).With(Noise(seconds).BandPass(pitch, 8), 0.8f).Fade(0.03f, seconds / 2);
}

Wave Running(int take) {
    Wave steps;
    Dice dice(take);
    for (int i = 0; i < kFootsteps; ++i) {
        const float foot = (i % 2 == 0 ? 1 : 1.2f) * dice.Roll(0.94f, 1.06f);
        const Wave step = Thud(230 * foot, 0.014f).With(Snap(1500 * foot, 0.014f, dice.Seed()), 0.6f);
        // Step i starts at (i + 0.1) * 0.16 s: the first at 0.016 s, the last at 1.776 s. Its
        // 0.084 s snap ends inside the 1.92 s loop, and the next round's first step follows at the
        // usual stride.
        steps.Add(step, dice.Roll(0.7f, 1), (static_cast<float>(i) + 0.1f) * kStride);
    }
    return steps;
}

Wave Jump(int take) {
    const Curve spring = Curve{220, 430, 600, 720} * Detune(take);
    return Sine(0.3f, spring, {.rate = 24, .depth = 0.07f})
        .Drive(1.6f)
        .Decay(0.11f)
        .With(Cluck(520 * Detune(take), 0.08f), 0.6f)
        .With(Flutter(0.25f, take), 0.2f, 0.06f);
}

/// "Bok bok ba-gawk!"
Wave Success(int take) {
    const float pitch = 430 * Detune(take);
    return Cluck(pitch)
        .With(Cluck(pitch * 1.06f), 1, 0.14f)
        .With(Cluck(pitch * 1.2f, 0.07f), 0.9f, 0.3f)
        .With(Squawk(0.36f, Curve{1.5f, 2, 2.05f, 2, 1.7f} * pitch, 0.4f), 1, 0.39f)
        .With(Phrase(Bell, 0.07f, "G6 C7"), 0.2f, 0.39f)
        .Reverb(0.2f, 0.4f);
}

Wave Yell(int take) {
    const float pitch = 640 * Detune(take);
    return Cluck(pitch * 0.8f, 0.06f).With(Squawk(0.26f, Curve{1, 1.4f, 1.3f, 0.95f} * pitch, 0.9f), 1, 0.07f);
}

Wave Die(int take) {
    const float pitch = 720 * Detune(take);
    return Squawk(0.42f, Curve{1, 1.35f, 1.2f, 0.95f, 0.7f, 0.5f} * pitch, 1)
        .With(Snap(1200, 0.04f, take), 0.6f)
        .With(Flutter(0.45f, take), 0.35f, 0.12f)
        .With(Thud(130, 0.04f), 0.6f, 0.45f);
}

// The gain curve comes before the whistle is added, so only the squawk sinks away and the whistle
// outlasts it by 0.2 s.
Wave Fall(int take) {
    return Squawk(0.95f, Curve{700, 950, 880, 770, 650, 540, 440} * Detune(take), 0.6f)
        .Gain({1, 0.6f, 0.25f})
        .With(SlideWhistle(1.15f, Curve{1900, 1300, 850, 500} * Detune(take), {}), 0.3f)
        .Reverb(0.3f, 0.6f);
}

Wave LoseBalance(int) {
    return Squawk(0.55f, {520, 760, 540, 820, 560, 900}, 0.5f)
        .With(Flutter(0.7f, 5), 0.5f)
        .With(SlideWhistle(0.9f, {1600, 900, 380}, {.rate = 9, .depth = 0.05f}), 0.5f, 0.5f)
        .Reverb(0.4f, 0.8f);
}

// Thuds at 0, 0.22 and 0.35 s, each higher, weaker and sooner after the last, make a body bounce
// to rest.
Wave Tumble(int take) {
    return Thud(140 * Detune(take), 0.05f)
        .With(Snap(700, 0.04f, take), 0.6f)
        .With(Cluck(330 * Detune(take)), 0.7f, 0.04f)
        .With(Thud(170 * Detune(take), 0.03f), 0.5f, 0.22f)
        .With(Thud(200 * Detune(take), 0.02f), 0.25f, 0.35f);
}

Wave Scorch(int take) {
    return Noise(1.1f, take)
        .BandPass({6500, 4000}, 1)
        .Decay(0.4f)
        .With(Crackle(0.9f, 45, 3000, take).Gain({1, 0.2f}), 0.6f)
        .With(Bubble(170, 0.18f), 0.7f)
        .With(Squawk(0.42f, Curve{750, 1100, 1250, 1320} * Detune(take), 0.8f), 0.9f, 0.08f);
}

constexpr Recipe kRecipes[] = {
    {"running", kStride* kFootsteps, Running, 2, Ending::Loop},
    {"jump", 0.35f, Jump, 3},
    {"success", 1.1f, Success, 3},
    {"yell", 0.38f, Yell, 4},
    {"die", 0.7f, Die, 4},
    {"fall", 1.35f, Fall, 3},
    {"lose_balance", 1.7f, LoseBalance},
    {"tumble", 0.5f, Tumble, 2},
    {"scorch", 1.1f, Scorch, 2},
};

}

std::span<const Recipe> ChickenRecipes() {
    return kRecipes;
}

}
