/*
 * Keeps win and loss counts in the save store under keys made from the mode's name, such as
 * "Mini_game_HOPSCOTCH_win_count".
 */
#include "foundation/data/MiniGameInfo.h"

#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

namespace {

std::string WinKey(MiniGameMode mode) {
    return fmt::format("Mini_game_{}_win_count", ToString(mode));
}

std::string LoseKey(MiniGameMode mode) {
    return fmt::format("Mini_game_{}_lose_count", ToString(mode));
}

}

int MiniGameInfo::WinCount() const {
    return SaveStore::Get(WinKey(GameMode()), 0, SaveStore::IsCount);
}

int MiniGameInfo::LoseCount() const {
    return SaveStore::Get(LoseKey(GameMode()), 0, SaveStore::IsCount);
}

// Derived from the two counters on each call and not stored, so it cannot drift from them.
int MiniGameInfo::PlayCount() const {
    return SaveStore::AddToCount(WinCount(), LoseCount());
}

// Const because the entry itself stays unchanged; only the save store is written.
void MiniGameInfo::SetWinCount(int count) const {
    SaveStore::Set(WinKey(GameMode()), count);
}

void MiniGameInfo::SetLoseCount(int count) const {
    SaveStore::Set(LoseKey(GameMode()), count);
}
