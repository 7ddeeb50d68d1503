/*
 * Produces samples on demand under a lock, so a second caller waits for the first instead of
 * producing them again.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

// At least one sample, because an empty vector means that none are held.
AudioClip::AudioClip(std::string name, float seconds, Producer producer)
    : _name(std::move(name)), _sampleCount(static_cast<std::size_t>(std::max(1L, std::lround(seconds * kSampleRate)))),
      _producer(std::move(producer)) {}

std::span<const std::int16_t> AudioClip::Samples() const {
    const std::scoped_lock lock(_mutex);
    if (_samples.empty()) {
        _samples.resize(_sampleCount);
        _producer(_samples);
        // Set last, because `IsReady` reads it without the lock.
        _ready = true;
    }
    return _samples;
}

void AudioClip::DropSamples() const {
    const std::scoped_lock lock(_mutex);
    _ready = false;
    // Assigning a new vector frees the memory, which `clear` would keep.
    _samples = std::vector<std::int16_t>();
}
