#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "foundation/sound/SoundType.h"

class AudioSource;
struct SomeSound;

/// One source of the sound service's pool, beside an `AudioSource`. A sound takes it and holds it until it is
/// stopped; a one-shot stops itself soon after its clip ends.
class AudioSourceObject final : public Component {
public:
    struct Setup {
        /// The period of the release check, in real time.
        int dellayToCheskSoundMs = 250;
    };
    explicit AudioSourceObject(const Setup& setup) : _dellayToCheskSoundMs(setup.dellayToCheskSoundMs) {}

    /// Does nothing without a row, or with a row that has no clips.
    void PlaySound(const SomeSound* someSound, MixerGroup group, bool isLoop, float pitch);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    /// Stops the present sound once it is neither playing nor paused.
    void CheckFoRelease();

    /// `None` while free.
    SoundType SourceSoundType() const { return _sourceSoundType; }
    bool IsBusy() const { return _isBusy; }
    /// Stands for the present sound: it empties when that is stopped or replaced.
    Ref<const Object> Playback() const { return _playback; }

private:
    void OnCreate() override;
    Routine IE_Release();

    int _dellayToCheskSoundMs;
    Ref<AudioSource> _audioSource;
    SoundType _sourceSoundType = SoundType::None;
    bool _isBusy = false;
    bool _isPausing = false;
    bool _cantPause = false;
    Lifetime _playback;
};
