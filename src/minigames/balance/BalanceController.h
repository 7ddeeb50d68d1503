#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::Balance {

/// A walk along a beam. The rules are in its `PlayerController`; the round's clock is never started by the game.
class BalanceController final : public MiniGameController {
public:
    using Setup = MiniGameController::Setup;
    explicit BalanceController(Setup setup) : MiniGameController(std::move(setup)) {}

    bool HasPlayBegun() const override;

private:
    void OnUpdate() override {}
    void OnRevivePlayer() override;
};

}
