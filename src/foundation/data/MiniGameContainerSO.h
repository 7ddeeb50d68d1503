#pragma once

#include "foundation/data/MiniGameInfo.h"

#include <vector>

/// The mini-game catalogue. Its lookups need at least one entry.
class MiniGameContainerSO {
public:
    MiniGameContainerSO() = default;
    explicit MiniGameContainerSO(std::vector<MiniGameInfo> games) : _miniGamesInfo(std::move(games)) {}

    const std::vector<MiniGameInfo>& MiniGamesInfo() const { return _miniGamesInfo; }

    /// The first entry when none has that mode.
    const MiniGameInfo& GetMiniGame(MiniGameMode gameMode) const;
    /// An excluded mode is drawn only when there is nothing else.
    const MiniGameInfo& GetRandomMiniGame(const std::vector<MiniGameMode>& excludeGameMode = {}) const;

private:
    std::vector<MiniGameInfo> _miniGamesInfo;
};
