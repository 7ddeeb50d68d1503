/*
 * Shows health as two scaled fills; `InitInfo` picks the pair that `SetHp` then animates, so it
 * must run first.
 */
#include "minigames/arena_support/HealthBarController.h"

#include "engine/scene/Entity.h"

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kLagDelay = 0.1f, kLagSeconds = 1;

}

void HealthBarController::InitInfo(bool isPlayer) {
    _isCheckUpdate = true;
    _setup.healthPlayer->SetActive(isPlayer);
    _setup.healthEnemy->SetActive(!isPlayer);
    _healthTemp = isPlayer ? _setup.hPlayer : _setup.hEnemy;
    _yellowBar = isPlayer ? _setup.hPlayerYellow : _setup.hEnemyYellow;
    // A tween left from earlier use would pull the refilled bar down again.
    _t.Kill();
    _tYellow.Kill();
    _healthTemp->SetLocalScale(1);
    _yellowBar->SetLocalScale(1);
}

void HealthBarController::SetHp(float value) {
    const Vec3 scale{value, 1, 1};
    _t.Kill();
    _t = Tween::Scale(_healthTemp, scale, kFillSeconds);
    _tYellow.Kill();
    // After a drop from 1 to 0.6, the front fill arrives in 0.2 s and this one after 1.1 s.
    _tYellow = Tween::Scale(_yellowBar, scale, kLagSeconds).SetDelay(kLagDelay);
}

void HealthBarController::Hide() {
    _isCheckUpdate = false;
    _setup.healthPlayer->SetActive(false);
    _setup.healthEnemy->SetActive(false);
}

void HealthBarController::OnLateFrame() {
    if (_isCheckUpdate) {
        GetEntity().SetRotation({});
    }
}
