/*
 * Leaves it to the walker to say whether play has begun, and revives it after the base
 * controller's revive.
 */
#include "minigames/balance/BalanceController.h"

#include "minigames/balance/PlayerController.h"

namespace MiniGame::Balance {

bool BalanceController::HasPlayBegun() const {
    return _player.As<PlayerController>()->HasSetOut();
}

void BalanceController::OnRevivePlayer() {
    MiniGameController::OnRevivePlayer();
    _player->Revive();
}

}
