#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

std::unique_ptr<AudioOutput> Open(ALCdevice* handle, std::vector<ALCint> attributes) {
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
    return std::make_unique<AudioOutput>(std::move(device));
}

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // The drivers under OpenAL print a page of complaints when they find no card, and offer no switch for it.
    const QuietStandardError quiet;
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    auto output =
        Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioClip::kSampleRate});
    if (!output) {
        throw std::runtime_error("cannot open an OpenAL loopback device");
    }
    return output;
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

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
        _bufferOfVoice[voice] = buffer.name;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer.name));
        alSourcef(voice, AL_SEC_OFFSET, offset);
        Adjust(voice, settings);
        alSourcePlay(voice);
    }
    return voice;
}

void AudioOutput::Adjust(Voice voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void AudioOutput::Release(Voice voice) {
    alSourcef(voice, AL_GAIN, 0);
    _fading.push_back({voice, kFadeSeconds});
}

void AudioOutput::Update(float realSeconds) {
    for (FadingVoice& fading : _fading) {
        fading.secondsLeft -= realSeconds;
        if (fading.secondsLeft < 0) {
            alDeleteSources(1, &fading.voice);
            _bufferOfVoice.erase(fading.voice);
        }
    }
    std::erase_if(_fading, [](const FadingVoice& fading) { return fading.secondsLeft < 0; });
    LetGoOfIdleBuffers();
}

void AudioOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device->handle.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

AudioOutput::Buffer& AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    if (isNew) {
        const std::span<const std::int16_t> samples = clip->Samples();
        buffer.bytes = samples.size_bytes();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(buffer.bytes),
                     AudioClip::kSampleRate);
    }
    return buffer;
}

void AudioOutput::LetGoOfIdleBuffers() {
    const auto isPlayed = [this](const Buffer& buffer) {
        return std::ranges::any_of(_bufferOfVoice, [&](const auto& voice) { return voice.second == buffer.name; });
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
