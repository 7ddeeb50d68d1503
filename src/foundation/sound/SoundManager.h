#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/sound/SoundsStorageSO.h"

#include <span>
#include <vector>

class AudioSourceObject;

/// Plays all the game's sound from a pool of sources, on real time. Game code raises its signals, which reach it
/// while it is enabled and are otherwise lost:
///
///     SoundManager::PlayAudio(SoundType::SFX_Jump);
///     SoundManager::PlayAudioLoop(SoundType::SFX_Running, {this, [this] { return _running; }});
class SoundManager final : public Singleton<SoundManager> {
public:
    static inline Signal<SoundType> PlayAudio;
    static inline Signal<SoundType, float> PlayAudioCustomPitch;
    /// Loops while the condition holds, which is tested at once and then four times a second. Ignored while the id is
    /// already sounding.
    static inline Signal<SoundType, Condition> PlayAudioLoop;
    static inline Signal<SoundType> StopAudio;
    static inline Signal<> StopAllAudio, StopAllSFX, StopAllMusic;
    static inline Signal<SoundType> PauseAudio;
    static inline Signal<> PauseAllAudio, PauseAllSFX, PauseAllMusic;
    static inline Signal<SoundType> ResumeAudio;
    static inline Signal<> ResumeAllAudio, ResumeAllSFX, ResumeAllMusic;
    /// On or off at the mixer; sounds play on unheard. Nothing is stored.
    static inline Signal<bool> ToggleSFX, ToggleMusic;

    struct Setup {
        ServiceScope scope = ServiceScope::Scene;
        SoundsStorageSO soundStorageSO;
        Template<AudioSourceObject> audioSourcePrefab;
        Ref<Entity> audioParent;
        int deffaultAudioSourcesCount = 10;
        /// The period of the loop checks, in real time.
        int dellayToCheskSoundMs = 250;
    };
    explicit SoundManager(Setup setup);

    /// Null for an id without a row.
    const SomeSound* GetSoundInfo(SoundType type) const { return _soundStorageSO.GetConcreteSound(type); }
    /// Whether a source is taken by the id, playing or paused.
    bool CheckSource(SoundType type) const;
    /// The pool, in creation order. It only grows.
    std::span<const Ref<AudioSourceObject>> AudioSourceObjects() const { return _audioSourceObjects; }

    AudioSourceObject& AddAudioSource();
    /// Adds one if all are busy.
    AudioSourceObject& GetFreeAudioSource();
    /// Adds the default number of sources.
    void PrepareStartingAudioSources();

    static MixerGroup GetMixerGroup(bool isMusic) { return isMusic ? MixerGroup::Music : MixerGroup::Sound; }
    void SetSFX(bool isOn);
    void SetMusic(bool isOn);

private:
    using Operation = void (AudioSourceObject::*)();

    void OnCreate() override;
    void OnEnable() override;

    /// Has a family of four signals apply `operation`: to one id, to all, to the effects and to the music.
    void ListenToFamily(Operation operation, Signal<SoundType>& one, Signal<>& all, Signal<>& effects, Signal<>& music);
    void Apply(Operation operation, const std::function<bool(SoundType)>& selects);

    /// The source that was taken; null if nothing plays.
    AudioSourceObject* Play(SoundType type, bool isLoop, float pitch);
    void PlayLoop(SoundType type, Condition factor);
    Routine IE_Loop(Ref<AudioSourceObject> source, Condition factor) const;

    SoundsStorageSO _soundStorageSO;
    Template<AudioSourceObject> _audioSourcePrefab;
    Ref<Entity> _audioParent;
    int _deffaultAudioSourcesCount;
    int _dellayToCheskSoundMs;
    std::vector<Ref<AudioSourceObject>> _audioSourceObjects;
    AudioMixer& _mixer;
    float _startMusicVolume = 0;
    float _startSoundVolume = 0;
    /// Owns the loop routines, so that they end with the service but go on while it is inactive.
    Lifetime _cancellationTokenSource;
};
