/*
 * Works only while the owner is fighting: it scans each frame, and looks for a target to attack
 * only while isStopMove is set. Attack plays the animation, and Release, which GetBullet and
 * GetThrow share, turns the model first and launches only if there was something to face.
 */
#include "minigames/shooting_and_knife/PlayerActionController.h"

#include "minigames/shooting_and_knife/Player.h"

namespace MiniGame::ShootingAndKnife {

void PlayerActionController::InitInfo(Player& player) {
    _playerController = player;
    _owner = player;
}

void PlayerActionController::OnFrame() {
    FunctionCheckInterval();
    if (!_owner->IsFighting()) {
        return;
    }
    ScanTargetCircle();
    if (!_playerController->isStopMove) {
        // Walking drops the flag without waiting for the end callback of Attack, so the idle
        // branch below cannot stay blocked by an unfinished attack.
        _isAttacking = false;
    } else if (_isCanShoot) {
        if (!ScanTarget()) {
            _owner->AnimIdle();
        }
    } else if (!_isAttacking) {
        _owner->AnimIdle({this, [this] { TurnToTarget(); }});
    }
}

void PlayerActionController::Attack(PlayerBase& target) {
    CharacterActionController::Attack(target);
    _isAttacking = true;
    _owner->AnimAttack({this, [this] {
                            _isAttacking = false;
                            _owner->AnimIdle();
                        }});
}

void PlayerActionController::Release(const PoolTemplate& prefab) const {
    if (TurnToTarget()) {
        Launch(prefab);
    }
}

bool PlayerActionController::TurnToTarget() const {
    // Empty when there is nothing to face; the model then keeps its rotation and Release launches
    // nothing.
    const std::optional<Quat> facing = FacingTarget();
    if (facing) {
        _owner->Anim().GetEntity().SetLocalRotation(*facing);
    }
    return facing.has_value();
}

}
