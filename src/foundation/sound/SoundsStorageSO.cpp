/*
 * Builds the sound table from JSON and answers lookups by id. Loading checks each row in full
 * before adding it, and stops at the first bad one by throwing, so a caller gets a complete table
 * or none. The two play functions are static: they pass the id to `SoundManager` and read no
 * table.
 */
#include "foundation/sound/SoundsStorageSO.h"

#include "engine/core/Json.h"
#include "foundation/sound/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

SomeSound ReadRow(const Json& row, const SoundsStorageSO::ClipLookup& findClip) {
    const auto id = row["soundType"].As<std::string>();
    const std::optional<SoundType> type = ParseSoundType(id);
    // "None" parses successfully, so it has to be refused separately: it marks an idle source and
    // cannot own a row.
    if (!type || type == SoundType::None) {
        row["soundType"].Fail(fmt::format("\"{}\" is not a sound id", id));
    }

    SomeSound sound{.soundType = *type};
    // An absent optional field keeps the default that `SomeSound` gives it.
    sound.soundVolume = row.Get("soundVolume", sound.soundVolume);
    sound.isMusic = row.Get("isMusic", sound.isMusic);
    sound.cantPause = row.Get("cantPause", sound.cantPause);
    if (sound.soundVolume < 0 || sound.soundVolume > 1) {
        row["soundVolume"].Fail("expected a volume from 0 to 1");
    }
    for (const Json& entry : row["audioClip"].Items()) {
        const auto name = entry.As<std::string>();
        // The clip is stored first and tested through the reference that `emplace_back` returns. A
        // null one never reaches the table, because the failure discards the whole row.
        if (!sound.audioClip.emplace_back(findClip(name))) {
            entry.Fail(fmt::format("there is no clip \"{}\"", name));
        }
    }
    if (sound.audioClip.empty()) {
        row["audioClip"].Fail("expected at least one clip");
    }
    return sound;
}

}

SoundsStorageSO SoundsStorageSO::FromJson(const Json& table, const ClipLookup& findClip) {
    SoundsStorageSO storage;
    for (const Json& row : table["someSounds"].Items()) {
        SomeSound sound = ReadRow(row, findClip);
        // Tested before the row is added, so a match can only be an earlier row with the same id.
        if (storage.GetConcreteSound(sound.soundType)) {
            row.Fail(fmt::format("the id \"{}\" is repeated", ToString(sound.soundType)));
        }
        storage.someSounds.push_back(std::move(sound));
    }
    return storage;
}

// The pointer leads into `someSounds`, so adding or removing rows can invalidate it.
const SomeSound* SoundsStorageSO::GetConcreteSound(SoundType type) const {
    const auto found = std::ranges::find(someSounds, type, &SomeSound::soundType);
    return found == someSounds.end() ? nullptr : &*found;
}

// An id without a row answers false.
bool SoundsStorageSO::SoundIsMusic(SoundType type) const {
    return std::ranges::any_of(someSounds,
                               [type](const SomeSound& sound) { return sound.soundType == type && sound.isMusic; });
}

void SoundsStorageSO::SomeSoundPlay(SoundType type) {
    SoundManager::PlayAudio(type);
}

void SoundsStorageSO::SomeSoundPlayContinuous(SoundType type, Condition factor) {
    SoundManager::PlayAudioLoop(type, std::move(factor));
}
