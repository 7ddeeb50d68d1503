/*
 * Plays one sound at a time on the neighbouring audio source and tracks whether that source is
 * taken. Each play or stop renews a playback lifetime, which ends the old release check and
 * empties outside references to the old sound. One-shots then run a new check that ends in
 * StopSound; loops hold the source until told to stop.
 */
#include "foundation/sound/AudioSourceObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/Scheduler.h"
#include "foundation/sound/SomeSound.h"

void AudioSourceObject::OnCreate() {
    _audioSource = GetEntity().Get<AudioSource>();
}

void AudioSourceObject::PlaySound(const SomeSound* someSound, MixerGroup group, bool isLoop, float pitch) {
    if (!someSound || someSound->audioClip.empty()) {
        return;
    }
    // Before the source is taken, so that a refused pitch leaves it free.
    _audioSource->SetPitch(pitch);

    _playback.Renew();
    _isBusy = true;
    _isPausing = false;
    _sourceSoundType = someSound->soundType;
    _cantPause = someSound->cantPause;

    _audioSource->SetGroup(group);
    _audioSource->SetLoop(isLoop);
    _audioSource->SetClip(Random::Pick(someSound->audioClip));
    _audioSource->SetVolume(someSound->soundVolume);
    _audioSource->Play();
    if (!isLoop) {
        CheckFoRelease();
    }
}

void AudioSourceObject::StopSound() {
    _playback.Renew();
    _audioSource->Stop();
    _audioSource->SetLoop(false);
    _sourceSoundType = SoundType::None;
    _isPausing = false;
    _isBusy = false;
}

void AudioSourceObject::PauseSound() {
    if (_isBusy && !_cantPause) {
        _audioSource->Pause();
        _isPausing = true;
    }
}

void AudioSourceObject::ResumeSound() {
    if (_isBusy) {
        _audioSource->Resume();
        _isPausing = false;
    }
}

void AudioSourceObject::CheckFoRelease() {
    // Owned by the playback, not the entity: it must end with its sound, and must not end with a deactivation.
    System::Get<Scheduler>().Start(_playback, IE_Release());
}

Routine AudioSourceObject::IE_Release() {
    // A paused sound has not ended, so it must keep its source.
    while (_audioSource->IsPlaying() || _isPausing) {
        // The cast keeps the fraction: 250 gives 0.25 seconds, where integer division would give
        // 0.
        co_await RealSeconds(static_cast<float>(_dellayToCheskSoundMs) / 1000);
    }
    StopSound();
}
