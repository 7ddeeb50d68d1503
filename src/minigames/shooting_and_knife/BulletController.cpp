/*
 * Flies a pooled projectile from launch to its first valid contact, then returns it to the round's
 * pool. The in-flight flag spans exactly that time, and the side of the shooter decides whom it
 * can hurt.
 */
#include "minigames/shooting_and_knife/BulletController.h"

#include "foundation/sound/SoundManager.h"
#include "minigames/shooting_and_knife/Fighter.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

void BulletController::InitInfo(Vec3 direction, ShootingController& st, bool isPlayer, float damage, float sp) {
    _shootingController = st;
    GetEntity().SetParent(st.GetEntity());
    for (const Ref<TrailRenderer>& trail : _setup.trails) {
        // A reused projectile has just been moved from its last place, and its trail would be
        // drawn across the gap.
        trail->Clear();
    }
    GetEntity().SetRotation(LookRotation(direction));
    // The direction's length does not matter: a speed of 10 with `sp` 1.5 gives 15.
    _setup.rb->SetVelocity(Normalized(direction) * _setup.speed * sp);
    _damage = damage;
    _isPlayer = isPlayer;
    _isInFlight = true;
}

void BulletController::Despawn() {
    _isInFlight = false;
    _setup.rb->SetVelocity({});
    _shootingController->PoolerController().Despawn(*this);
}

void BulletController::ShowFxEnd(const Transform& target) const {
    if (_setup.isShowFxEnd) {
        _shootingController->ShowFx(_setup.fxEnd, target.Position());
        SoundManager::PlayAudio(_setup.soundEnd);
    }
}

void BulletController::OnTriggerEnter(Collider& other) {
    // Contacts may still arrive after the first hit, and must neither hurt twice nor despawn
    // twice.
    if (!_isInFlight) {
        return;
    }
    const Entity& met = other.GetEntity();
    if (met.HasTag(_isPlayer ? TagHelper::OTHER_PLAYER : TagHelper::PLAYER)) {
        met.Get<Fighter>().TakeDamage(_damage);
        ShowFxEnd(GetEntity());
        Despawn();
    } else if (met.HasTag(kFloorTag)) {
        _shootingController->ShowFx(_setup.fxHitWall, GetEntity().Position());
        Despawn();
    }
}

}
