#pragma once

#include "engine/core/AppLocal.h"
#include "minigame/round/MiniGameController.h"
#include "minigames/sugar_honeycomb/ShapeInfoSO.h"

#include <optional>

namespace MiniGame::SugarHoneycomb {

/// A round of the candy game. It starts when a shape is picked; after a lost round, the next one plays the same shape
/// without asking.
class SugarHoneycombController final : public MiniGameController {
public:
    struct Setup {
        /// Without `autoStart`.
        MiniGameController::Setup round;
        SugarHoneycomb::ShapeInfoSO shapeInfoSO;
    };
    explicit SugarHoneycombController(Setup setup);

    /// Empty until a shape is picked.
    Ref<SugarHoneycomb::Honeycomb> Honeycomb() const { return _honeycomb; }
    const SugarHoneycomb::ShapeInfoSO& ShapeInfoSO() const { return _shapeInfoSO; }

    /// The first call wins. Without a shape it takes an unlocked one.
    void StartGame(std::optional<HoneycombData> data);
    /// With the shape of the last lost round, and no picker.
    void ForceStartGame();
    void NextStep();

private:
    void OnStart() override;
    void OnUpdate() override {}
    void OnGameLose(float delayShowLose) override;
    void OnRevivePlayer() override;
    void CreateCandy();

    static inline AppLocal<std::optional<HoneycombData>> _prevShape;

    Ref<SugarHoneycomb::Honeycomb> _honeycomb;
    SugarHoneycomb::ShapeInfoSO _shapeInfoSO;
    int _currentStep = 0;
    std::optional<HoneycombData> _tempData;
};

}
