#include "content/sounds/AddSoundManager.h"

#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Json.h"
#include "foundation/sound/AudioSourceObject.h"
#include "foundation/sound/SoundManager.h"

namespace {

/// Leaves room for a crowd of effects at once, so that the limiter has nothing to do.
constexpr float kMixDecibels = -4;

AudioSourceObject& BuildPooledSource(Entity& root) {
    root.SetName("AudioSource");
    root.Add<AudioSource>();
    return root.Add<AudioSourceObject>({});
}

}

void AddSoundManager(Entity& entity) {
    for (const MixerGroup group : {MixerGroup::Music, MixerGroup::Sound}) {
        System::Get<AudioSystem>().Mixer().SetVolume(group, kMixDecibels);
    }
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
