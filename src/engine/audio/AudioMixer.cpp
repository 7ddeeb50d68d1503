/*
 * Converts decibels to amplitude: -20 gives 0.1, and `kSilent` exactly 0.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

float AudioMixer::Gain(MixerGroup group) const {
    return Volume(group) <= kSilent ? 0 : std::pow(10.0f, Volume(group) / 20);
}
