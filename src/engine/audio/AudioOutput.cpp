#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

struct AudioOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

// OpenAL ramps a change of gain over its next block of samples; this is long enough for any block size.
constexpr float kFadeSeconds = 0.1f;
/// Copies of clips that no voice plays, kept so that the sounds a screen repeats start at once. A clip let go of is
/// produced again when it is next played: an effect in some tens of milliseconds, a piece of music in some tenths of a
/// second. One larger than this on its own, such as a piece of music, goes as soon as it stops.
constexpr std::size_t kIdleBufferBytes = 2 << 20;

/// OpenAL 1.19 places a voice in each channel of a stereo output at -4.5 dB.
constexpr float kStereoShare = 0.596f;
/// The peaks of each clip are known for stretches of this many samples.
constexpr int kPeakStretch = 256;
/// How far ahead of each voice the mix is guarded: a frame, with room for the device's next block.
constexpr float kGuardSeconds = 0.1f;
/// How long a lowered mix takes to come most of the way back.
constexpr float kRecoverySeconds = 0.25f;

/// Discards standard error while it lives.
class QuietStandardError {
public:
    QuietStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

    ~QuietStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

std::unique_ptr<AudioOutput> Open(ALCdevice* handle, std::vector<ALCint> attributes, float channelShare) {
    if (handle == nullptr) {
        return nullptr;
    }
    auto device = std::make_unique<AudioOutput::Device>();
    device->handle.reset(handle);
    // The limiter keeps any number of voices within full scale; without simulated 3D hearing, headphones get no
    // colouring; and the game's echoes are in its clips, so its voices need no sends to effects.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    device->context.reset(alcCreateContext(handle, attributes.data()));
    if (!device->context || alcMakeContextCurrent(device->context.get()) == ALC_FALSE) {
        return nullptr;
    }
    return std::make_unique<AudioOutput>(std::move(device), channelShare);
}

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // The drivers under OpenAL print a page of complaints when they find no card, and offer no switch for it.
    const QuietStandardError quiet;
    return Open(alcOpenDevice(nullptr), {}, kStereoShare);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    auto output = Open(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        AudioClip::kSampleRate},
                       kStereoShare);
    if (!output) {
        throw std::runtime_error("cannot open an OpenAL loopback device");
    }
    return output;
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device, float channelShare)
    : _device(std::move(device)), _channelShare(channelShare) {}

// Destroying the context and closing the device free their voices and buffers.
AudioOutput::~AudioOutput() {
    alcMakeContextCurrent(nullptr);
}

AudioOutput::Voice AudioOutput::Start(const std::shared_ptr<const AudioClip>& clip, float offset,
                                      const VoiceSettings& settings) {
    Voice voice = kNoVoice;
    alGenSources(1, &voice);
    if (voice != kNoVoice) {
        Buffer& buffer = BufferOf(clip);
        buffer.lastStart = ++_starts;
        _playing[voice] = {.buffer = &buffer,
                           .settings = settings,
                           .startsAt = static_cast<int>(std::lround(offset * AudioClip::kSampleRate))};
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer.name));
        alSourcef(voice, AL_SEC_OFFSET, offset);
        // The mix is lowered for the new voice in the same block of the device as it starts.
        alDeferUpdatesSOFT();
        Adjust(voice, settings);
        alSourcePlay(voice);
        alProcessUpdatesSOFT();
        _playing[voice].startsAt.reset();
    }
    return voice;
}

void AudioOutput::Adjust(Voice voice, const VoiceSettings& settings) {
    // OpenAL holds a source's gain to 1 unless it is allowed more.
    alSourcef(voice, AL_MAX_GAIN, std::max(1.0f, settings.gain));
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    _playing.at(voice).settings = settings;
    GuardCeiling(0);
}

void AudioOutput::Release(Voice voice) {
    alSourcef(voice, AL_GAIN, 0);
    _playing.at(voice).settings.gain = 0;
    _fading.push_back({voice, kFadeSeconds});
}

void AudioOutput::Update(float realSeconds) {
    for (FadingVoice& fading : _fading) {
        fading.secondsLeft -= realSeconds;
        if (fading.secondsLeft < 0) {
            alDeleteSources(1, &fading.voice);
            _playing.erase(fading.voice);
        }
    }
    std::erase_if(_fading, [](const FadingVoice& fading) { return fading.secondsLeft < 0; });
    LetGoOfIdleBuffers();
    GuardCeiling(1 - std::exp(-realSeconds / kRecoverySeconds));
}

void AudioOutput::Render(std::span<float> samples) {
    _rendered.resize(2 * samples.size());
    alcRenderSamplesSOFT(_device->handle.get(), _rendered.data(), static_cast<ALCsizei>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = _rendered[2 * i];
    }
}

AudioOutput::Buffer& AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    if (isNew) {
        const std::span<const std::int16_t> samples = clip->Samples();
        buffer.bytes = samples.size_bytes();
        buffer.peaks.assign((samples.size() + kPeakStretch - 1) / kPeakStretch, 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float& peak = buffer.peaks[i / kPeakStretch];
            peak = std::max(peak, std::abs(static_cast<float>(samples[i])) / 32768);
        }
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(buffer.bytes),
                     AudioClip::kSampleRate);
    }
    return buffer;
}

void AudioOutput::LetGoOfIdleBuffers() {
    const auto isPlayed = [this](const Buffer& buffer) {
        return std::ranges::any_of(_playing, [&](const auto& voice) { return voice.second.buffer == &buffer; });
    };
    // The one started longest ago goes first, but one too large to keep goes before any.
    const auto goesBefore = [](const Buffer& one, const Buffer& other) {
        const bool tooLarge = one.bytes > kIdleBufferBytes, otherTooLarge = other.bytes > kIdleBufferBytes;
        return tooLarge != otherTooLarge ? tooLarge : one.lastStart < other.lastStart;
    };
    while (true) {
        std::size_t idleBytes = 0;
        auto first = _buffers.end();
        for (auto entry = _buffers.begin(); entry != _buffers.end(); ++entry) {
            if (!isPlayed(entry->second)) {
                idleBytes += entry->second.bytes;
                if (first == _buffers.end() || goesBefore(entry->second, first->second)) {
                    first = entry;
                }
            }
        }
        if (idleBytes <= kIdleBufferBytes) {
            return;
        }
        alDeleteBuffers(1, &first->second.name);
        _buffers.erase(first);
    }
}

float AudioOutput::PeakAhead() const {
    float sum = 0;
    for (const auto& [voice, playing] : _playing) {
        if (playing.settings.gain <= 0) {
            continue;
        }
        ALint at = playing.startsAt.value_or(0);
        if (!playing.startsAt) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                continue;
            }
            alGetSourcei(voice, AL_SAMPLE_OFFSET, &at);
        }
        const std::vector<float>& peaks = playing.buffer->peaks;
        const float ahead = kGuardSeconds * AudioClip::kSampleRate * playing.settings.pitch;
        const auto stretches = static_cast<std::size_t>(std::ceil(ahead / kPeakStretch)) + 1;
        float highest = 0;
        for (std::size_t i = static_cast<std::size_t>(at) / kPeakStretch, left = stretches; left > 0; ++i, --left) {
            if (i >= peaks.size()) {
                if (!playing.settings.loop || peaks.empty()) {
                    break;
                }
                i %= peaks.size();
            }
            highest = std::max(highest, peaks[i]);
        }
        sum += playing.settings.gain * highest;
    }
    return sum * _channelShare;
}

void AudioOutput::GuardCeiling(float recovery) {
    const float needed = kCeiling / std::max(PeakAhead(), kCeiling);
    const float gain = std::min(needed, _mixGain + (1 - _mixGain) * recovery);
    if (gain != _mixGain) {
        _mixGain = gain;
        alListenerf(AL_GAIN, gain);
    }
}
