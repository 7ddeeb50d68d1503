#pragma once

#include "engine/core/Math.h"
#include "minigame/round/MiniGameController.h"

namespace MiniGame::BreakingIce {

class MapController;

/// A round on a floor that breaks again and again. The human wins by being on it when the clock runs out.
class BreakingIceController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        Ref<BreakingIce::MapController> mapController;
        /// From the end of one cycle to the start of the next.
        float mapCooldownTime = 2;
        /// The narrowest view (width, height) that stays wholly in sight.
        Vec2 minScreenRatio{9, 16};
    };
    explicit BreakingIceController(const Setup& setup);

    BreakingIce::MapController& MapController() const { return *_mapController; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnGameWin() override;
    void Timeup() override;
    void OnRevivePlayer() override;
    void OnPlayerEliminate(PlayerBase& player);

    Ref<BreakingIce::MapController> _mapController;
    float _mapCooldownTime;
    /// Until the next cycle.
    float _waitCountDown;
    Vec3 _playerSpawnPos;
    Vec2 _minScreenRatio;
};

}
