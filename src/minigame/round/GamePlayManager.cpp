/*
 * Owns the passage from round to round. Waking builds the selected game's round and queues the
 * other games; `StartNextGame` then selects the one drawn in advance, draws its successor and
 * builds the round. `InitiateGame` serves first start, restart and change alike, and replaces the
 * existing round.
 */
#include "minigame/round/GamePlayManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/flow/LoadSceneManager.h"
#include "foundation/ui/UIManager.h"
#include "home/PanelGameSelect.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/rating/RateManager.h"

namespace MiniGame {

void GamePlayManager::OnAwake() {
    InitiateGame();
    for (const MiniGameInfo& game : DataManager::Instance->MiniGameContainerSO().MiniGamesInfo()) {
        // Compared by address. With games A, B and C and A selected, B and C are queued; if C is
        // drawn as next, B follows it, and the call after B goes home.
        if (&game != GameManager::Instance->MiniGameInfo()) {
            _pendingGames.push_back(&game);
        }
    }
    UpdateNextGame();
}

void GamePlayManager::OnEnable() {
    Listen(EventManager::OnGameOver, [this] { _isShowRateCall = true; });
}

void GamePlayManager::OnDestroy() {
    // The flag is raised at game over and cleared by each new round, so leaving the scene in the
    // middle of a round asks for the rating here.
    if (!_isShowRateCall) {
        GlobalObject::Instance->RateManager()->Show();
    }
}

void GamePlayManager::UpdateNextGame() {
    _nextGame = _pendingGames.empty() ? nullptr : Random::Take(_pendingGames);
}

bool GamePlayManager::StartNextGame() {
    if (!_nextGame) {
        const Ref<LoadSceneManager> loader = GlobalObject::Instance->LoadSceneManager();
        const auto openGameList = [] { UIManager::Instance->Get<Home::PanelGameSelect>().ShowImmediate(); };
        loader->LoadSceneAsync(SceneEnum::HOME, Action{loader, openGameList});
        return false;
    }
    _gameController->ReportQuit();
    // `InitiateGame` reads the selected game from `GameManager`, so the selection must come before
    // it.
    GameManager::Instance->SelectGame(_nextGame->GameMode());
    UpdateNextGame();
    InitiateGame();
    return true;
}

void GamePlayManager::InitiateGame() {
    if (_gameController) {
        _gameController->GetEntity().SetActive(false);
        _gameController->GetEntity().Destroy();
    }
    GlobalObject::Instance->Advertising()->ShowCollapBannerNoReset(true);

    const MiniGameInfo& game = *GameManager::Instance->MiniGameInfo();
    const auto build = [&](Entity& root) {
        root.SetName(game.GameName());
        _gameController = game.GamePrefab()(root);
    };
    Instantiate(build, Scenes::Active());
    _isShowRateCall = false;
    AdsManager::Instance->SetLocation(AdLocation::GamePlay);
}

}
