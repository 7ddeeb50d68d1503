#pragma once

#include "content/sounds/synth/Wave.h"

namespace Synth {

/// Plays one note, peaking near 1. Struck and plucked notes ring on past `seconds`.
using Instrument = Wave (*)(float pitch, float seconds);

Wave Banjo(float pitch, float seconds);
Wave Pizzicato(float pitch, float seconds);
Wave UprightBass(float pitch, float seconds);
Wave Bell(float pitch, float seconds);
Wave MusicBox(float pitch, float seconds);
Wave Marimba(float pitch, float seconds);
/// The steam whistles of a fairground organ.
Wave Calliope(float pitch, float seconds);
Wave Clarinet(float pitch, float seconds);
Wave Trumpet(float pitch, float seconds);
Wave Tuba(float pitch, float seconds);
/// Soft bowed strings that swell and fade.
Wave Violins(float pitch, float seconds);

Wave Kick();
Wave Snare();
Wave Shaker();
Wave Cymbal();
Wave WoodBlock(float pitch);

}
