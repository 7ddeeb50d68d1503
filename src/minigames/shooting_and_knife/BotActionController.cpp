/*
 * Drives an enemy's attacks frame by frame. While it may shoot it scans for a target; between
 * attacks it keeps turning towards one. Shots, throws and blows all go through TurnToTarget, which
 * acts only once the turn is done.
 */
#include "minigames/shooting_and_knife/BotActionController.h"

#include "foundation/sound/SoundManager.h"
#include "minigames/shooting_and_knife/BotController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr int kFanCount = 7;
constexpr float kFanDegrees = 50;

}

void BotActionController::InitInfo(BotController& bp) {
    _botController = bp;
    _owner = bp;
}

void BotActionController::OnFrame() {
    if (!_owner->IsFighting()) {
        return;
    }
    FunctionCheckInterval();
    if (_isCanShoot) {
        if (ScanTarget()) {
            _botController->ChangeFollow();
        }
    } else if (!_botController->isAttack && !_turn.IsActive()) {
        TurnToTarget();
    }
}

void BotActionController::Attack(PlayerBase& target) {
    CharacterActionController::Attack(target);
    _botController->isAttack = true;
    _owner->AnimAttack({this, [this] {
                            // Undoes the turns, which rotate the animated entity and not the enemy
                            // itself.
                            _owner->Anim().GetEntity().SetLocalRotation({});
                            _botController->isAttack = false;
                            _owner->AnimIdle();
                        }});
}

void BotActionController::GetBullet() {
    TurnToTarget({this, [this] {
                      if (_owner->HeldWeapon().indexGun == kFanGun) {
                          SpawnBulletFan(kFanCount, kFanDegrees);
                      } else {
                          Launch(BulletPrefab());
                      }
                  }});
}

void BotActionController::GetThrow() {
    TurnToTarget({this, [this] { Launch(ThrowPrefab()); }});
}

void BotActionController::GetMeleeAttack() {
    TurnToTarget({this, [this] {
                      // Range is tested after the turn, so a target that has stepped away in that
                      // tenth of a second takes no damage. The swing is heard either way.
                      if (IsInAttackRange(_target->GetEntity())) {
                          _target->GetEntity().Get<Fighter>().TakeDamage(_owner->HeldWeapon().damage);
                      }
                      SoundManager::PlayAudio(SoundType::SFX_Melee);
                  }});
}

void BotActionController::SpawnBulletFan(int bulletCount, float totalAngle) const {
    // Needs at least two bullets, as the gaps number one fewer. Seven over 50 degrees lie about
    // 8.3 apart, from -25 through 0 for the fourth to 25.
    const float gap = totalAngle / static_cast<float>(bulletCount - 1);
    for (int i = 0; i < bulletCount; ++i) {
        Launch(BulletPrefab(), gap * static_cast<float>(i) - totalAngle / 2);
    }
}

void BotActionController::TurnToTarget(Action then) {
    // With no facing to turn to, the action is dropped too, so nothing is launched or struck.
    if (const std::optional<Quat> facing = FacingTarget()) {
        // An enemy that falls while it turns to let go lets nothing go.
        _turn = Tween::Rotate(_owner->Anim().GetEntity(), *facing, kTurnSeconds)
                    .OnComplete({this, [this, then = std::move(then)] {
                                     if (_owner->IsAlive) {
                                         then();
                                     }
                                 }});
    }
}

}
