#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/data/MiniGameMode.h"

#include <string>

namespace MiniGame {
class MiniGameController;
}

/// An entry of the mini-game catalogue.
class MiniGameInfo {
public:
    struct Setup {
        int id = 0;
        MiniGameMode gameMode{};
        std::string gameName;
        Sprite gamePreviewSprite;
        Template<MiniGame::MiniGameController> gamePrefab;
    };
    explicit MiniGameInfo(Setup setup) : _setup(std::move(setup)) {}

    int ID() const { return _setup.id; }
    MiniGameMode GameMode() const { return _setup.gameMode; }
    const std::string& GameName() const { return _setup.gameName; }
    const Sprite& GamePreviewSprite() const { return _setup.gamePreviewSprite; }
    const Template<MiniGame::MiniGameController>& GamePrefab() const { return _setup.gamePrefab; }
    /// The coins for a win.
    int GetReward() const { return kReward; }

    /// The counters are kept in the save store by mode, so entries of one mode share them.
    int WinCount() const;
    int LoseCount() const;
    int PlayCount() const;
    void SetWinCount(int count) const;
    void SetLoseCount(int count) const;

private:
    static constexpr int kReward = 100;

    Setup _setup;
};
