/*
 * Each audio phase first updates the output by the real-time delta, then has every attached source
 * match its voice to its state before its clock moves. A loader exists only beside a sound card,
 * and its presence is what tells that output from the loopback one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Log.h"

#include <cmath>

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    _output = AudioOutput::OpenDevice();
    if (_output) {
        _loader = std::make_unique<ClipLoader>();
    } else {
        Log::Warning("No sound card was found; playing without sound");
    }
}

void AudioSystem::OpenLoopback() {
    _output = AudioOutput::OpenLoopback();
}

std::vector<float> AudioSystem::Render(double seconds) {
    if (!_output || _loader) {
        throw std::logic_error("Only the loopback output renders on demand");
    }
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate)));
    _output->Render(samples);
    return samples;
}

void AudioSystem::Preload(std::shared_ptr<const AudioClip> clip) {
    if (_loader) {
        _loader->Load(std::move(clip));
    }
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) {
        return;
    }
    if (_output) {
        _output->Update(Time::RealDelta());
    }
    _sources.ForEach([](AudioSource& source) {
        // Before `Advance`, so a voice that starts now begins at the position this frame's step
        // has not yet moved.
        source.UpdateVoice();
        source.Advance(Time::RealDelta());
    });
}
