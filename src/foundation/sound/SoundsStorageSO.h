#pragma once

#include "engine/core/Callback.h"
#include "foundation/sound/SomeSound.h"

#include <functional>
#include <string_view>
#include <vector>

class Json;

/// The sound table.
struct SoundsStorageSO {
    /// Answers empty for an unknown name.
    using ClipLookup = std::function<std::shared_ptr<const AudioClip>(std::string_view name)>;

    /// Throws `JsonError`, naming the entry, for an unknown or repeated id, an unknown clip, a row without clips or a
    /// volume outside 0 to 1.
    static SoundsStorageSO FromJson(const Json& table, const ClipLookup& findClip);

    /// The first row of the id, or null.
    const SomeSound* GetConcreteSound(SoundType type) const;
    bool SoundIsMusic(SoundType type) const;

    /// Raise `SoundManager::PlayAudio` and `SoundManager::PlayAudioLoop`.
    static void SomeSoundPlay(SoundType type);
    static void SomeSoundPlayContinuous(SoundType type, Condition factor);

    std::vector<SomeSound> someSounds;
};
