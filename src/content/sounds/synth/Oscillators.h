#pragma once

#include "content/sounds/synth/Dice.h"
#include "content/sounds/synth/Wave.h"

#include <functional>

/// The raw material of every sound. Each peaks near 1.
namespace Synth {

struct Vibrato {
    float rate = 0;
    /// A fraction of the pitch.
    float depth = 0;
};

Wave Sine(float seconds, const Curve& pitch, Vibrato vibrato = {});
Wave Saw(float seconds, const Curve& pitch, Vibrato vibrato = {});
Wave Square(float seconds, const Curve& pitch, Vibrato vibrato = {});
Wave Noise(float seconds, int seed = 0);

/// A plucked string. `brightness` is the cutoff of the pluck and `ring` the time in which it falls to 1/e.
Wave String(float seconds, float pitch, float brightness, float ring);

struct Overtone {
    float ratio, level, decay;
};
/// A struck object: sines at multiples of `pitch`, each dying away in its own time.
Wave Struck(float pitch, std::initializer_list<Overtone> overtones);

/// `count` grains at chance moments and levels within `seconds`: shards, bubbles, crumbs.
Wave Scatter(float seconds, int count, int seed, const std::function<Wave(Dice&)>& grain);

}
