/*
 * Runs the attack cycle that fighters share. The cooldown raises a flag, a scan picks the nearest
 * living target, and Attack remembers that target and restarts the cooldown. The projectile leaves
 * later, when the clip's event reaches a subclass's handler, which can call Launch to aim at the
 * remembered target. The weapon index selects the cooldown, the sound and the muzzle.
 */
#include "minigames/shooting_and_knife/CharacterActionController.h"

#include "engine/core/Time.h"
#include "foundation/characters/PointCharacter.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/BulletController.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kAimHeight = 1.25f;
// Squared, so a level distance of 0.1 or less has no usable direction.
constexpr float kTooCloseSquared = 0.01f;

SoundType WeaponSound(const Fighter& fighter) {
    if (!fighter.IsModeShooting()) {
        return SoundType::SFX_Throw;
    }
    switch (fighter.HeldWeapon().indexGun) {
    case 1: return SoundType::SFX_Deagle;
    case 2: return SoundType::SFX_Shotgun;
    case 3: return SoundType::SFX_Riffle;
    default: return SoundType::SFX_Pistol;
    }
}

}

void CharacterActionController::OnStart() {
    auto& relay = *Ref(GetEntity().FindInChildren<AnimationEvent>());
    // The handlers are virtual, so subscribing here reaches the overrides of the subclass.
    relay.ACTIONSHOOT.Subscribe(this, &CharacterActionController::GetBullet);
    relay.ACTIONTHROW.Subscribe(this, &CharacterActionController::GetThrow);
    relay.ACTIONATTACK.Subscribe(this, &CharacterActionController::GetMeleeAttack);
}

void CharacterActionController::SetTarget(std::vector<Ref<PlayerBase>> list, std::vector<Ref<CircleTarget>> cirTar) {
    _targets = std::move(list);
    _circleTargets = std::move(cirTar);
}

bool CharacterActionController::IsInAttackRange(const Transform& target) const {
    // Compares squares to spare the root: a range of 5 admits squared distances up to 25.
    return LengthSquared(target.Position() - GetEntity().Position()) <= _setup.rangeAttack * _setup.rangeAttack;
}

void CharacterActionController::FunctionCheckInterval() {
    if (_isCanShoot) {
        // Time counts only while an attack is not yet allowed, so waiting longer stores up no
        // extra attacks. The flag starts false, so the first attack waits out a cooldown too.
        return;
    }
    _timeCheckCanShoot += Time::Delta();
    // Each weapon index needs an entry, as `at` throws beyond the list.
    if (_timeCheckCanShoot > _setup.interval.at(WeaponIndex())) {
        _timeCheckCanShoot = 0;
        _isCanShoot = true;
    }
}

std::optional<std::size_t> CharacterActionController::NearestInRange() const {
    std::optional<std::size_t> nearest;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const float squared = LengthSquared(_targets[i]->GetEntity().Position() - GetEntity().Position());
        // The strict comparison keeps the earlier of two equally near targets.
        if (_targets[i]->IsAlive && squared < least) {
            least = squared;
            nearest = i;
        }
    }
    // Testing the nearest alone is enough: if it is out of range, so are all other living targets.
    return nearest && IsInAttackRange(_targets[*nearest]->GetEntity()) ? nearest : std::nullopt;
}

bool CharacterActionController::ScanTarget() {
    const std::optional<std::size_t> nearest = NearestInRange();
    if (nearest) {
        Attack(*_targets[*nearest]);
    }
    return nearest.has_value();
}

void CharacterActionController::ScanTargetCircle() {
    const std::optional<std::size_t> nearest = NearestInRange();
    // An index not yet set differs from any found one, so the first target in range gets its ring.
    const bool moves = nearest && nearest != _indexTargetCirlce;
    // With the ring on target 0 and target 2 now nearest, ring 0 goes off and ring 2 on. If nobody
    // is in range, ring 0 stays on while target 0 lives and goes off once it has died.
    if (_indexTargetCirlce && (moves || !_targets[*_indexTargetCirlce]->IsAlive)) {
        _circleTargets.at(*_indexTargetCirlce)->Active(false);
    }
    if (moves) {
        _indexTargetCirlce = nearest;
        _circleTargets.at(*nearest)->Active(true);
    }
}

void CharacterActionController::Attack(PlayerBase& target) {
    // The cooldown runs from the start of the attack, not from the moment the projectile leaves.
    _timeCheckCanShoot = 0;
    _isCanShoot = false;
    _target = target;
    if (_owner->Mode() == BotMode::Range) {
        SoundManager::PlayAudio(WeaponSound(*_owner));
    }
}

std::optional<Quat> CharacterActionController::FacingTarget() const {
    // Height is dropped so that the fighter turns without tilting towards a higher or lower
    // target.
    const Vec3 towards = _target ? Flat(_target->GetEntity().Position() - GetEntity().Position()) : Vec3{};
    return LengthSquared(towards) > kTooCloseSquared ? std::optional(LookRotation(towards)) : std::nullopt;
}

void CharacterActionController::Launch(const PoolTemplate& prefab, float degrees) const {
    ShootingController& round = *RunningGame<ShootingController>();
    auto* bullet = dynamic_cast<BulletController*>(&round.PoolerController().Spawn(prefab));
    // A prefab that is no bullet launches nothing.
    if (!bullet) {
        return;
    }
    const Fighter::Weapon& weapon = _owner->HeldWeapon();
    const Vec3 muzzle = _owner->PointCharacter()->PointBullet(weapon.indexGun, _owner->IsModeShooting());
    // Aims at a point above the target's origin, so `_target` must be set by now. The line starts
    // at the muzzle, not at the shooter's centre.
    const Vec3 aim = Normalized(_target->GetEntity().Position() + kUp * kAimHeight - muzzle);
    // The position comes before InitInfo, which clears the trails and must do so after the move.
    bullet->GetEntity().SetPosition(muzzle);
    bullet->InitInfo(AngleAxis(degrees, kUp) * aim, round, _owner->IsHuman(), weapon.damage, weapon.speedBullet);
}

}
