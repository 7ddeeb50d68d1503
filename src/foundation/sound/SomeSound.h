#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/sound/SoundType.h"

#include <memory>
#include <vector>

/// One row of the sound table.
struct SomeSound {
    SoundType soundType = SoundType::None;
    float soundVolume = 1;
    /// One is chosen at random at each play.
    std::vector<std::shared_ptr<const AudioClip>> audioClip;
    /// Routes it to the music group, and makes the music signals apply to it.
    bool isMusic = false;
    /// Plays on through pause requests.
    bool cantPause = false;
};
