#include "engine/audio/AudioSource.h"

#include "engine/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoader.h"

#include <fmt/format.h>

#include <cmath>

void AudioSource::OnAttach() {
    System::Get<AudioSystem>()._sources.Add(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
    _wantedFrom.reset();
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0) {
        throw std::invalid_argument(fmt::format("{} is not a pitch", pitch));
    }
    _pitch = pitch;
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    _state = State::Playing;
    _wantedFrom.reset();
    _position = 0;
    UpdateVoice();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    UpdateVoice();
}

void AudioSource::Pause() {
    if (_state == State::Playing) {
        _state = State::Paused;
        UpdateVoice();
    }
}

void AudioSource::Resume() {
    if (_state == State::Paused) {
        _state = State::Playing;
        UpdateVoice();
    }
}

void AudioSource::Advance(float seconds) {
    if (_state != State::Playing || App::IsPaused()) {
        return;
    }
    _position += seconds * _pitch;
    if (_loop) {
        _position = std::fmod(_position, _clip->Length());
    } else if (_position >= _clip->Length()) {
        _state = State::Ended;
    }
}

void AudioSource::UpdateVoice() {
    AudioSystem& audio = System::Get<AudioSystem>();
    AudioOutput* output = audio._output.get();
    if (!output) {
        return;
    }
    const AudioOutput::VoiceSettings settings{_volume * audio.Mixer().Gain(_group), _pitch, _loop};
    const bool silenced = _state == State::Stopped || _state == State::Paused || App::IsPaused();

    if (_voice == AudioOutput::kNoVoice) {
        const bool wanted = !silenced && _state != State::Ended;
        if (wanted && (!audio._loader || output->Holds(_clip) || _clip->IsReady())) {
            // A sound that waited for its samples starts late, from where it was wanted, rather than lose its start.
            _voice = output->Start(_clip, _wantedFrom.value_or(_position), settings);
            _wantedFrom.reset();
            if (audio._loader && _voice != AudioOutput::kNoVoice && _clip->IsReady()) {
                _clip->DropSamples(); // Only a loopback output is opened again and again by one process.
            }
        } else if (wanted && !_wantedFrom) {
            // The clip is produced in the background rather than hold up the frame.
            audio._loader->LoadNext(_clip);
            _wantedFrom = _position;
        }
    } else if (silenced) {
        // Not when it has merely ended: the device runs a little behind the clock, and has the last of it to play.
        output->Release(std::exchange(_voice, AudioOutput::kNoVoice));
    } else if (settings != _voiceSettings) {
        output->Adjust(_voice, settings);
    }
    _voiceSettings = settings;
}
