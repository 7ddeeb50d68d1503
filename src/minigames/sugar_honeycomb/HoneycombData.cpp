/*
 * Reads and writes a shape's two flags in the save store, under keys made from its id: id 7 gives
 * Honeycomb_7_is_unlocked.
 */
#include "minigames/sugar_honeycomb/HoneycombData.h"

#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

namespace MiniGame::SugarHoneycomb {

namespace {

// Changing this text, or a shape's id, would lose touch with flags that are already saved.
std::string UnlockedKey(int id) {
    return fmt::format("Honeycomb_{}_is_unlocked", id);
}

std::string CompletedKey(int id) {
    return fmt::format("Honeycomb_{}_is_completed", id);
}

}

bool HoneycombData::IsUnlocked() const {
    return SaveStore::Get(UnlockedKey(ID()), UnlockPrice() <= 0);
}

bool HoneycombData::IsCompleted() const {
    return SaveStore::Get(CompletedKey(ID()), false);
}

void HoneycombData::SetUnlocked(bool unlocked) const {
    SaveStore::Set(UnlockedKey(ID()), unlocked);
}

void HoneycombData::SetCompleted(bool completed) const {
    SaveStore::Set(CompletedKey(ID()), completed);
}

}
