#pragma once

#include "foundation/core/Singleton.h"
#include "minigame/round/MiniGameController.h"

class MiniGameInfo;

namespace MiniGame {

/// The service of the mini-game scene. It creates the current game's round, and chains the other games after it in
/// random order, each at most once in a visit to the scene.
class GamePlayManager final : public Singleton<GamePlayManager> {
public:
    /// Set once the round's template is built, so already in the creation steps of the round.
    Ref<MiniGameController> GameController() const { return _gameController; }

    /// Empty when no round exists. Throws `std::bad_cast` when the round is of another game.
    template <class T>
    Ref<T> GetGameController() const {
        return _gameController ? Ref<T>(dynamic_cast<T&>(*_gameController)) : Ref<T>();
    }

    /// Null when no game is left.
    const MiniGameInfo* NextGame() const { return _nextGame; }

    /// With no game left it answers false and goes home, to the game list.
    bool StartNextGame();
    void RestartGame() { InitiateGame(); }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitiateGame();
    void UpdateNextGame();

    Ref<MiniGameController> _gameController;
    std::vector<const MiniGameInfo*> _pendingGames;
    const MiniGameInfo* _nextGame = nullptr;
    /// The round has ended, so its result panel asks for the rating prompt.
    bool _isShowRateCall = false;
};

/// The round that is running, as the controller of the caller's own game.
template <class T = MiniGameController>
Ref<T> RunningGame() {
    return GamePlayManager::Instance->GetGameController<T>();
}

}
