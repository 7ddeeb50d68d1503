/*
 * Finds catalogue entries by mode or by chance, and hands out references into the catalogue
 * itself, not copies.
 */
#include "foundation/data/MiniGameContainerSO.h"

#include "engine/core/Random.h"

const MiniGameInfo& MiniGameContainerSO::GetMiniGame(MiniGameMode gameMode) const {
    const auto found = std::ranges::find(_miniGamesInfo, gameMode, &MiniGameInfo::GameMode);
    return found != _miniGamesInfo.end() ? *found : _miniGamesInfo.at(0);
}

const MiniGameInfo& MiniGameContainerSO::GetRandomMiniGame(const std::vector<MiniGameMode>& excludeGameMode) const {
    std::vector<const MiniGameInfo*> undrawn;
    undrawn.reserve(_miniGamesInfo.size());
    for (const MiniGameInfo& game : _miniGamesInfo) {
        undrawn.push_back(&game);
    }
    const MiniGameInfo* candidate = Random::Take(undrawn);
    // The last entry left is accepted without a check, so excluding every mode still yields a
    // game. The first draw has no such guard and needs a catalogue with entries.
    while (!undrawn.empty() && std::ranges::count(excludeGameMode, candidate->GameMode()) > 0) {
        candidate = Random::Take(undrawn);
    }
    return *candidate;
}
