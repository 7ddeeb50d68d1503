#pragma once

#include "content/sounds/synth/Wave.h"

#include <cstdint>

namespace Synth {

enum class Ending {
    /// What runs past the clip's end is cut, under a short fade.
    Fade,
    /// What runs past the clip's end is laid over its start, so the clip repeats without a seam.
    Loop,
};

/// Writes `wave` as a finished clip. All clips come out about equally loud and short of full scale, so that the sound
/// table alone sets the balance between them.
void Master(Wave wave, Ending ending, std::span<std::int16_t> clip);

}
