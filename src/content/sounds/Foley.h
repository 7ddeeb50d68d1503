#pragma once

#include "content/sounds/synth/Oscillators.h"

/// Small noises from which the effects are layered. Each peaks near 1.
namespace Sounds {

/// Something soft and heavy landing.
Synth::Wave Thud(float pitch, float decay);
/// A burst of noise around `pitch`: a tap, a snap, a crack.
Synth::Wave Snap(float pitch, float decay, int seed);
/// Air rushing past, swelling and fading.
Synth::Wave Whoosh(float seconds, const Synth::Curve& pitch, int seed);
/// A drop of liquid; it also does for a cartoon pop.
Synth::Wave Bubble(float pitch, float seconds);
/// Many tiny snaps around `pitch`.
Synth::Wave Crackle(float seconds, int count, float pitch, int seed);
/// Flapping wings.
Synth::Wave Flutter(float seconds, int seed);

}
