/*
 * Turns static signals into work on a pool of sources. A play request takes the first free source,
 * adding one if none is free; stop, pause and resume requests run one member function over the
 * sources whose sound type matches. A loop also gets a routine that polls its condition and then
 * stops the source. The on/off switches leave the sources alone and change only the volume of a
 * mixer group.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "foundation/sound/AudioSourceObject.h"

namespace {

void Report(const std::exception& error) {
    Log::Info("Problem with SoundManager - {}", error.what());
}

/// A condition that throws counts as false: nothing else would ever end its loop.
bool Holds(const Condition& factor) {
    try {
        return factor();
    } catch (const std::exception& error) {
        Report(error);
        return false;
    }
}

}

SoundManager::SoundManager(Setup setup)
    : Singleton(setup.scope), _soundStorageSO(std::move(setup.soundStorageSO)),
      _audioSourcePrefab(std::move(setup.audioSourcePrefab)), _audioParent(setup.audioParent),
      _deffaultAudioSourcesCount(setup.deffaultAudioSourcesCount), _dellayToCheskSoundMs(setup.dellayToCheskSoundMs),
      _mixer(System::Get<AudioSystem>().Mixer()) {}

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    PrepareStartingAudioSources();
    // The levels that SetMusic and SetSFX return to when switched on again.
    _startMusicVolume = _mixer.Volume(MixerGroup::Music);
    _startSoundVolume = _mixer.Volume(MixerGroup::Sound);
}

void SoundManager::OnEnable() {
    Listen(PlayAudio, [this](SoundType type) { Play(type, false, 1); });
    Listen(PlayAudioCustomPitch, [this](SoundType type, float pitch) { Play(type, false, pitch); });
    Listen(PlayAudioLoop, &SoundManager::PlayLoop);
    ListenToFamily(&AudioSourceObject::StopSound, StopAudio, StopAllAudio, StopAllSFX, StopAllMusic);
    Listen(ToggleSFX, &SoundManager::SetSFX);
    Listen(ToggleMusic, &SoundManager::SetMusic);
    ListenToFamily(&AudioSourceObject::PauseSound, PauseAudio, PauseAllAudio, PauseAllSFX, PauseAllMusic);
    ListenToFamily(&AudioSourceObject::ResumeSound, ResumeAudio, ResumeAllAudio, ResumeAllSFX, ResumeAllMusic);
}

void SoundManager::ListenToFamily(Operation operation, Signal<SoundType>& one, Signal<>& all, Signal<>& effects,
                                  Signal<>& music) {
    const auto isMusic = [this](SoundType type) { return _soundStorageSO.SoundIsMusic(type); };
    // The lambdas copy operation and isMusic, since both locals are gone by the time a signal
    // arrives.
    Listen(one, [=, this](SoundType id) { Apply(operation, [id](SoundType type) { return type == id; }); });
    Listen(all, [=, this] { Apply(operation, [](SoundType) { return true; }); });
    Listen(effects, [=, this] { Apply(operation, std::not_fn(isMusic)); });
    Listen(music, [=, this] { Apply(operation, isMusic); });
}

void SoundManager::Apply(Operation operation, const std::function<bool(SoundType)>& selects) {
    // Free sources are visited too, with type None. Pausing and resuming skip them, and stopping
    // one merely resets it again.
    for (const Ref<AudioSourceObject>& source : _audioSourceObjects) {
        if (selects(source->SourceSoundType())) {
            std::invoke(operation, *source);
        }
    }
}

bool SoundManager::CheckSource(SoundType type) const {
    return std::ranges::any_of(_audioSourceObjects, [type](const Ref<AudioSourceObject>& source) {
        return source->IsBusy() && source->SourceSoundType() == type;
    });
}

AudioSourceObject& SoundManager::AddAudioSource() {
    // Returns the component itself, not the vector's slot, so the reference survives later growth
    // of the pool.
    return *_audioSourceObjects.emplace_back(Instantiate(_audioSourcePrefab, *_audioParent));
}

AudioSourceObject& SoundManager::GetFreeAudioSource() {
    // With ten sources, all busy, the eleventh sound gets a new one, which then stays in the pool.
    const auto found = std::ranges::find_if(_audioSourceObjects, [](const auto& source) { return !source->IsBusy(); });
    return found == _audioSourceObjects.end() ? AddAudioSource() : **found;
}

void SoundManager::PrepareStartingAudioSources() {
    for (int i = 0; i < _deffaultAudioSourcesCount; ++i) {
        AddAudioSource();
    }
}

void SoundManager::SetSFX(bool isOn) {
    _mixer.SetVolume(MixerGroup::Sound, isOn ? _startSoundVolume : AudioMixer::kSilent);
}

void SoundManager::SetMusic(bool isOn) {
    _mixer.SetVolume(MixerGroup::Music, isOn ? _startMusicVolume : AudioMixer::kSilent);
}

AudioSourceObject* SoundManager::Play(SoundType type, bool isLoop, float pitch) {
    try {
        AudioSourceObject& source = GetFreeAudioSource();
        source.PlaySound(GetSoundInfo(type), GetMixerGroup(_soundStorageSO.SoundIsMusic(type)), isLoop, pitch);
        // PlaySound returns quietly when the id has no row or no clips; the source is then still
        // free, and null tells PlayLoop that there is nothing to watch.
        return source.IsBusy() ? &source : nullptr;
    } catch (const std::exception& error) {
        Report(error);
        return nullptr;
    }
}

void SoundManager::PlayLoop(SoundType type, Condition factor) {
    // A one-shot of the same id counts as well, so it also keeps a loop from starting.
    if (CheckSource(type)) {
        return;
    }
    if (AudioSourceObject* source = Play(type, true, 1)) {
        System::Get<Scheduler>().Start(_cancellationTokenSource, IE_Loop(source, std::move(factor)));
    }
}

Routine SoundManager::IE_Loop(Ref<AudioSourceObject> source, Condition factor) const {
    // A stop signal may free the source for another sound meanwhile, and that one is not this loop's to stop.
    const Ref<const Object> playback = source->Playback();
    // The playback is tested first, so the condition is not asked once the sound has been stopped
    // or replaced.
    while (playback && Holds(factor)) {
        co_await RealSeconds(static_cast<float>(_dellayToCheskSoundMs) / 1000);
    }
    if (playback) {
        source->StopSound();
    }
}
