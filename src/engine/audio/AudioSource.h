#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

/// Plays one clip at a time, from no place in particular. It keeps time by the app's real-time clock, never by the
/// device, so a run repeats with or without a sound card. It is silent and stands still while the app is paused, and
/// stops when it is disabled.
class AudioSource final : public Component {
public:
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    /// A factor on amplitude, from 0 to 1.
    void SetVolume(float volume) { _volume = volume; }
    float Volume() const { return _volume; }
    /// A factor on speed: 2 is an octave higher and half as long. Throws unless it is positive.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsLooping() const { return _loop; }
    void SetGroup(MixerGroup group) { _group = group; }
    MixerGroup Group() const { return _group; }

    /// From the beginning. Does nothing without a clip, or while disabled or inactive.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused by `Pause`.
    bool IsPlaying() const { return _state == State::Playing; }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused, Ended };

    void OnAttach() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool) override { UpdateVoice(); }

    void Advance(float seconds);
    /// Starts, adjusts or releases the output's voice to match this source.
    void UpdateVoice();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    MixerGroup _group = MixerGroup::Sound;

    State _state = State::Stopped;
    float _position = 0; ///< seconds into the clip
    AudioOutput::Voice _voice = AudioOutput::kNoVoice;
    AudioOutput::VoiceSettings _voiceSettings;
    /// Where the clip was when its samples were asked for, until its voice starts.
    std::optional<float> _wantedFrom;
};
