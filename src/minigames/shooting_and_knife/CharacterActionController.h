#pragma once

#include "minigames/arena_support/AnimationEvent.h"
#include "minigames/arena_support/CircleTarget.h"
#include "minigames/shooting_and_knife/Fighter.h"

#include <optional>

namespace MiniGame::ShootingAndKnife {

/// How a fighter picks a target and attacks it: the base of the human's way and the enemies'. An attack is a clip,
/// whose event lets the projectile go. Times are seconds of game time.
class CharacterActionController : public Component {
public:
    struct Setup {
        /// The cooldown, by weapon index.
        std::vector<float> interval;
        float rangeAttack = 0;
        PoolTemplate bulletPrefab;
        /// By weapon index.
        std::vector<PoolTemplate> throwGameObjectPrefabs;
    };

    /// Ring i belongs to target i.
    void SetTarget(std::vector<Ref<PlayerBase>> list, std::vector<Ref<CircleTarget>> cirTar);
    const std::vector<Ref<PlayerBase>>& Targets() const { return _targets; }
    float RangAttack() const { return _setup.rangeAttack; }
    /// The edge counts as in range.
    bool IsInAttackRange(const Transform& target) const;

protected:
    explicit CharacterActionController(Setup setup) : _setup(std::move(setup)) {}

    void OnStart() override;
    void FunctionCheckInterval();
    /// Attacks the nearest living target if that is in range, and answers whether it did.
    bool ScanTarget();
    /// Moves the ring to the target that `ScanTarget` would attack; with none it stays.
    void ScanTargetCircle();
    /// Starts the cooldown and plays the weapon's sound.
    virtual void Attack(PlayerBase& target);
    virtual void GetBullet() = 0;
    virtual void GetThrow() = 0;
    virtual void GetMeleeAttack() {}

    /// The pure turn that faces `_target`; none when that is missing, or too close to have a direction.
    std::optional<Quat> FacingTarget() const;
    /// One projectile from the muzzle or the hand, `degrees` to the right of the line to `_target`.
    void Launch(const PoolTemplate& prefab, float degrees = 0) const;
    const PoolTemplate& BulletPrefab() const { return _setup.bulletPrefab; }
    const PoolTemplate& ThrowPrefab() const { return _setup.throwGameObjectPrefabs.at(WeaponIndex()); }

    Ref<Fighter> _owner;
    /// The one last attacked.
    Ref<PlayerBase> _target;
    bool _isCanShoot = false;

private:
    std::size_t WeaponIndex() const { return static_cast<std::size_t>(_owner->HeldWeapon().indexGun); }
    /// Of two as near, the earlier.
    std::optional<std::size_t> NearestInRange() const;

    Setup _setup;
    std::vector<Ref<PlayerBase>> _targets;
    std::vector<Ref<CircleTarget>> _circleTargets;
    std::optional<std::size_t> _indexTargetCirlce;
    float _timeCheckCanShoot = 0;
};

}
