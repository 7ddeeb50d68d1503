#pragma once

#include "engine/audio/AudioClip.h"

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

private:
    struct FadingVoice {
        Voice voice;
        float secondsLeft;
    };

    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Device> _device;
    std::unordered_map<std::shared_ptr<const AudioClip>, unsigned> _buffers;
    std::vector<FadingVoice> _fading;
};
