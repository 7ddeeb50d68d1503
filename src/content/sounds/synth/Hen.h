#pragma once

#include "content/sounds/synth/Wave.h"

/// A hen's voice: a buzzing reed heard through the resonances of a small throat.
namespace Synth {

/// "Bok". `seconds` is the time it has; a cluck never drags.
Wave Cluck(float pitch, float seconds = 0.11f);
/// "Bwaak": an open-beaked cry along `pitch`, from pure (`rasp` 0) to hoarse (1).
Wave Squawk(float seconds, const Curve& pitch, float rasp);
/// "Baa": a held note, in tune.
Wave Sing(float pitch, float seconds);

}
