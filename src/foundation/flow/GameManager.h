#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/data/MiniGameInfo.h"
#include "foundation/data/SkinInfo.h"

/// Remembers which mini-game is current across scene switches, starts it, and counts its wins and losses.
class GameManager final : public Singleton<GameManager> {
public:
    GameManager() : Singleton(ServiceScope::Kept) {}

    /// Null when no game is current.
    const ::MiniGameInfo* MiniGameInfo() const { return _miniGameInfo; }

    /// Selects the game and switches to the mini-game scene; touches are unblocked once that has loaded.
    void StartGame(MiniGameMode gameMode);
    const ::MiniGameInfo& SelectGame(MiniGameMode gameMode);
    /// The very first random choice on a device avoids the two hardest games.
    void SelectGameRandom();
    void ResetGameInfo() { _miniGameInfo = nullptr; }

    /// Stores the choice at once, without asking whether the skin is unlocked.
    void EquipSkin(int id);
    void EquipSkin(const SkinInfo& info) { EquipSkin(info.Id()); }

    /// The "level" and "play_mode" parameters of analytics events.
    std::string GetGameLevel() const;
    std::string GetGameMode() const { return "master"; }

private:
    void OnEnable() override;
    void OnGameWin();
    void OnGameLose();
    void OnPlayerRevive();

    const ::MiniGameInfo* _miniGameInfo = nullptr;
};
