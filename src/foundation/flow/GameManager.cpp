/*
 * Holds one pointer to the current mini-game, on which the rest depends. Choosing by mode or at
 * random sets it; starting a game chooses first and then loads the scene; the win, lose and revive
 * signals, subscribed to in OnEnable, adjust the counts of the game it points to. With no game
 * chosen, those signals change nothing.
 */
#include "foundation/flow/GameManager.h"

#include "engine/storage/SaveStore.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GlobalObject.h"

namespace {

constexpr std::string_view kFirstTimePlayRandomKey = "First_time_play_random";

}

void GameManager::StartGame(MiniGameMode gameMode) {
    SelectGame(gameMode);
    // The manager owns the callback because it is kept across scenes, so the callback can still
    // run after the old scene is gone.
    const Action unblock{this, [] { Global::EventManager::BlockUIRaycast(false); }};
    GlobalObject::Instance->LoadSceneManager()->LoadSceneAsync(SceneEnum::MINI_GAME, unblock);
}

const MiniGameInfo& GameManager::SelectGame(MiniGameMode gameMode) {
    // An address, not a copy, so the entry must outlive its selection.
    _miniGameInfo = &DataManager::Instance->MiniGameContainerSO().GetMiniGame(gameMode);
    return *_miniGameInfo;
}

void GameManager::SelectGameRandom() {
    const MiniGameContainerSO& games = DataManager::Instance->MiniGameContainerSO();
    // A missing key reads as true; the first choice stores false, so later ones draw without the
    // exclusions.
    if (SaveStore::Get(kFirstTimePlayRandomKey, true)) {
        _miniGameInfo = &games.GetRandomMiniGame({MiniGameMode::HOPSCOTCH, MiniGameMode::THE_FLOOR_IS_LAVA});
        SaveStore::Set(kFirstTimePlayRandomKey, false);
    } else {
        _miniGameInfo = &games.GetRandomMiniGame();
    }
}

void GameManager::EquipSkin(int id) {
    PlayerData& player = DataManager::Instance->PlayerData();
    player.SelectedSkinID = id;
    player.Save();
}

std::string GameManager::GetGameLevel() const {
    return std::to_string(_miniGameInfo ? _miniGameInfo->ID() : 0);
}

void GameManager::OnEnable() {
    Listen(MiniGame::EventManager::OnGameWin, &GameManager::OnGameWin);
    Listen(MiniGame::EventManager::OnGameLose, &GameManager::OnGameLose);
    Listen(MiniGame::EventManager::OnPlayerRevive, &GameManager::OnPlayerRevive);
}

void GameManager::OnGameWin() {
    if (_miniGameInfo) {
        _miniGameInfo->SetWinCount(SaveStore::AddToCount(_miniGameInfo->WinCount(), 1));
    }
}

void GameManager::OnGameLose() {
    if (_miniGameInfo) {
        _miniGameInfo->SetLoseCount(SaveStore::AddToCount(_miniGameInfo->LoseCount(), 1));
    }
}

void GameManager::OnPlayerRevive() {
    // A revive takes back the loss that was just counted.
    if (_miniGameInfo) {
        // From 4 losses, a loss gives 5 and the revive 4 again.
        _miniGameInfo->SetLoseCount(SaveStore::AddToCount(_miniGameInfo->LoseCount(), -1));
    }
}
