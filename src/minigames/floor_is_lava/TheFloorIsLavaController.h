#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::TheFloorIsLava {

class CheckPoint;
class MapController;

/// A race over lava to a finish with few places. Multi-touch is on while it can be played.
class TheFloorIsLavaController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        Ref<TheFloorIsLava::MapController> mapController;
        /// The places at the finish; at least 1.
        int limitPlayerFinishChallenge = 1;
        /// The one at the start.
        Ref<TheFloorIsLava::CheckPoint> checkPoint;
    };
    explicit TheFloorIsLavaController(const Setup& setup);

    TheFloorIsLava::MapController& MapController() const;
    int LimitPlayerFinishChallenge() const { return _limitPlayerFinishChallenge; }
    int TotalPlayerFinish() const { return _totalPlayerFinish; }

    /// Where a revived human is put.
    Ref<TheFloorIsLava::CheckPoint> CheckPoint;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PauseGame() override;
    void UnpauseGame() override;
    void OnUpdate() override {}
    void Timeup() override;
    void OnGameOver() override;
    void OnRevivePlayer() override;

    void OnPlayerFinishChallenge(PlayerBase& player);
    void OnPlayerEliminate(PlayerBase& player);

    Ref<TheFloorIsLava::MapController> _mapController;
    int _limitPlayerFinishChallenge;
    int _totalPlayerFinish = 0;
};

}
