#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// A bar over a fighter's head. A second fill lags behind the first, and shows for a moment what a hit has cost.
class HealthBarController final : public Component {
public:
    /// Fills shrink by their scale along x.
    struct Setup {
        Ref<Entity> healthPlayer, hPlayer, hPlayerYellow;
        Ref<Entity> healthEnemy, hEnemy, hEnemyYellow;
    };
    explicit HealthBarController(const Setup& setup) : _setup(setup) {}

    /// Shows it full, in the human's style or an enemy's.
    void InitInfo(bool isPlayer);
    /// From 0 to 1.
    void SetHp(float value);
    void Hide();

private:
    void OnLateFrame() override;

    Setup _setup;
    Ref<Entity> _healthTemp, _yellowBar;
    Tween _t, _tYellow;
    bool _isCheckUpdate = false;
};
