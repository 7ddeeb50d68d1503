#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

/// An OpenAL device that mixes voices. It keeps the peaks of the mix under a ceiling short of full scale by lowering
/// the whole mix for as long as the voices it plays could together rise above it. A voice starts at the lowered level,
/// while those already playing come down over the device's next block; for those few milliseconds OpenAL's limiter
/// holds any number of voices within full scale. It keeps no time of its own that the game can see. Only one may be
/// open at a time.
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

    /// The highest peak the mix is let reach in any channel, as a factor of full scale: 1.5 dB short of it, which
    /// leaves room for the peaks between samples.
    static constexpr float kCeiling = 0.84f;

    /// Empty if the machine has no sound card.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// An output that plays only into `Render`. Throws if OpenAL cannot make one.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    struct Device;
    /// `channelShare` is the factor by which a voice reaches each channel of the output.
    AudioOutput(std::unique_ptr<Device> device, float channelShare);
    ~AudioOutput();

    /// Plays from `offset` seconds into the clip. Gives `kNoVoice` when the device has none left.
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Fades the voice out, since cutting it off would click; `Update` frees it afterwards.
    void Release(Voice voice);
    void Update(float realSeconds);

    /// Loopback only: the next samples of the mix, at the clips' rate. The mix is stereo, as on a sound card, and
    /// every voice is in the middle, so these are its left channel.
    void Render(std::span<float> samples);

    /// Whether the output has its own copy of the clip, and can start it at once. It keeps the copies of clips that
    /// no voice plays only up to a budget, letting go of those started longest ago first.
    bool Holds(const std::shared_ptr<const AudioClip>& clip) const { return _buffers.contains(clip); }

private:
    struct Buffer {
        unsigned name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastStart = 0;
        /// The highest magnitude in each stretch of `kPeakStretch` samples, full scale 1.
        std::vector<float> peaks;
    };
    struct Playing {
        const Buffer* buffer;
        VoiceSettings settings;
        /// Where a voice that has not started yet will, in samples.
        std::optional<int> startsAt;
    };
    struct FadingVoice {
        Voice voice;
        float secondsLeft;
    };

    Buffer& BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void LetGoOfIdleBuffers();
    /// The highest peak that the voices could reach together soon, in a channel of the output.
    float PeakAhead() const;
    /// Lowers the mix at once as far as `PeakAhead` needs, or raises it back by `recovery` of the way to 1.
    void GuardCeiling(float recovery);

    std::unique_ptr<Device> _device;
    float _channelShare;
    float _mixGain = 1;
    std::unordered_map<std::shared_ptr<const AudioClip>, Buffer> _buffers;
    std::unordered_map<Voice, Playing> _playing;
    std::vector<FadingVoice> _fading;
    std::vector<float> _rendered; ///< both channels, for `Render`
    std::uint64_t _starts = 0;
};
