#include "content/sounds/AddSoundManager.h"

#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Json.h"
#include "foundation/sound/AudioSourceObject.h"
#include "foundation/sound/SoundManager.h"

namespace {

/// The start level of each group. They bring the mix to the loudness of a phone game's, with the music under the
/// effects; each sound's own level is its row's volume.
constexpr float kMusicDecibels = 10.5f;
constexpr float kSoundDecibels = 5;

AudioSourceObject& BuildPooledSource(Entity& root) {
    root.SetName("AudioSource");
    root.Add<AudioSource>();
    return root.Add<AudioSourceObject>({});
}

}

void AddSoundManager(Entity& entity) {
    System::Get<AudioSystem>().Mixer().SetVolume(MixerGroup::Music, kMusicDecibels);
    System::Get<AudioSystem>().Mixer().SetVolume(MixerGroup::Sound, kSoundDecibels);
    SoundManager& sounds = entity.Add<SoundManager>({
        .scope = ServiceScope::Kept,
        .soundStorageSO = SoundsStorageSO::FromJson(Json::Load("config/sounds.json"), Sounds::FindClip),
        .audioSourcePrefab = BuildPooledSource,
        .audioParent = entity,
    });
    // The home screen's music is heard first, as the screen opens; every other clip is made when it is first played.
    if (const SomeSound* music = sounds.GetSoundInfo(SoundType::Music_Home)) {
        for (const auto& clip : music->audioClip) {
            System::Get<AudioSystem>().Preload(clip);
        }
    }
}
