#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

/// An OpenAL device that mixes voices, with a limiter so that any number of them stays within full scale. It keeps no
/// time of its own that the game can see. Only one may be open at a time.
class AudioOutput {
public:
    /// A clip being played; `kNoVoice` is none.
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const VoiceSettings&) const = default;
    };

    /// Empty if the machine has no sound card.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// An output that plays only into `Render`. Throws if OpenAL cannot make one.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    struct Device;
    explicit AudioOutput(std::unique_ptr<Device> device);
    ~AudioOutput();

    /// Plays from `offset` seconds into the clip. Gives `kNoVoice` when the device has none left.
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Fades the voice out, since cutting it off would click; `Update` frees it afterwards.
    void Release(Voice voice);
    void Update(float realSeconds);

    /// Loopback only: the next samples of the mix, mono, at the clips' rate.
    void Render(std::span<float> samples);

    /// Whether the output has its own copy of the clip, and can start it at once. It keeps the copies of clips that
    /// no voice plays only up to a budget, letting go of those started longest ago first.
    bool Holds(const std::shared_ptr<const AudioClip>& clip) const { return _buffers.contains(clip); }

private:
    struct Buffer {
        unsigned name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastStart = 0;
    };
    struct FadingVoice {
        Voice voice;
        float secondsLeft;
    };

    Buffer& BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void LetGoOfIdleBuffers();

    std::unique_ptr<Device> _device;
    std::unordered_map<std::shared_ptr<const AudioClip>, Buffer> _buffers;
    std::unordered_map<Voice, unsigned> _bufferOfVoice;
    std::vector<FadingVoice> _fading;
    std::uint64_t _starts = 0;
};
