#pragma once

#include "minigame/round/MiniGameController.h"
#include "minigames/hopscotch/BridgeController.h"

namespace MiniGame::Hopscotch {

/// A round of Glass Bridge: remember the lit path, then jump left or right at each step.
class HopscotchController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        Ref<BridgeController> bridge;
        /// The end of the run-up, where every first jump starts.
        Ref<Entity> jumpPosition;
        /// Where bots land beyond the bridge.
        std::vector<Ref<Entity>> endPositions;
    };
    explicit HopscotchController(Setup setup);

    BridgeController& Bridge() const { return *_bridge; }
    Vec3 JumpPosition() const { return _jumpPosition->Position(); }
    /// Hands out the next one; empty once they are used up.
    Ref<Entity> EndPosition();

    /// A human who reached the finish after the time ran out wins.
    void RevivePlayer() override;

private:
    void OnCreate() override;
    void OnUpdate() override {}
    void OnGameOver() override;
    void OnRevivePlayer() override;
    Routine IE_ShowPathAgain();

    Ref<BridgeController> _bridge;
    Ref<Entity> _jumpPosition;
    std::vector<Ref<Entity>> _endPositions;
    int _indexEndPos = -1;
};

}
