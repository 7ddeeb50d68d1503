#pragma once

#include "engine/tween/Tween.h"
#include "minigame/round/MiniGameController.h"

namespace MiniGame::GreenLightRedLight {

class DollBehavior;
class FinishLine;
class MapManager;

/// A race along +z to the finish line. Whoever still moves under a red light is tagged for the guards.
class GreenLightRedLightController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        Ref<GreenLightRedLight::FinishLine> finishLine;
        Ref<DollBehavior> doll;
        Ref<GreenLightRedLight::MapManager> mapManager;
    };
    explicit GreenLightRedLightController(const Setup& setup);

    GreenLightRedLight::FinishLine& FinishLine() const { return *_finishLine; }
    DollBehavior& Doll() const { return *_doll; }
    GreenLightRedLight::MapManager& MapManager() const { return *_mapManager; }

    /// Moving is punished from `delay` seconds on, until the next green light.
    void EnableEliminateMode(float delay);
    /// Protects the human until shortly after it is first caught moving.
    void ActiveShield();
    bool IsPlayerProtected() const { return _isPlayerProtected; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Timeup() override;
    void OnGameOver() override;
    void OnRevivePlayer() override;

    void OnGreenLightShow(float seconds);
    void OnPlayerFinishChallenge(PlayerBase& player);
    void CatchHuman();
    void DisablePlayerProtect() { _isPlayerProtected = false; }

    Ref<GreenLightRedLight::FinishLine> _finishLine;
    Ref<DollBehavior> _doll;
    Ref<GreenLightRedLight::MapManager> _mapManager;
    bool _eliminateModeEnable = false;
    Tween _pendingEliminateMode;
    /// Armed, and not yet spent.
    bool _playerShieldEnable = false;
    bool _isPlayerProtected = false;
};

}
