#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

/// A mono 16-bit sound. It knows its length at once and produces its samples only when they are first needed.
/// Held as `std::shared_ptr<const AudioClip>`; safe to use from any thread.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Fills the clip's samples. It may run on a background thread, so it must touch no game state.
    using Producer = std::function<void(std::span<std::int16_t>)>;

    AudioClip(std::string name, float seconds, Producer producer);

    const std::string& Name() const { return _name; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(_sampleCount) / kSampleRate; }

    /// Runs the producer, unless the samples are held. Good until they are dropped.
    std::span<const std::int16_t> Samples() const;
    /// Whether the samples are held.
    bool IsReady() const { return _ready; }
    /// For an output that has made its own copy. The next call to `Samples` produces them again.
    void DropSamples() const;

private:
    std::string _name;
    std::size_t _sampleCount;
    Producer _producer;
    mutable std::mutex _mutex;
    mutable std::atomic<bool> _ready = false;
    mutable std::vector<std::int16_t> _samples;
};
