/*
 * Works through a queue of targets in one routine: turn to the front target, fire, wait out the
 * bullet's flight, then play the death. A target that arrives while the routine runs is only
 * queued, and the loop reaches it in turn. The front entry is removed last, after its death has
 * begun.
 */
#include "minigame/guards/ChickenPolice.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame {
namespace {

constexpr float kFlightTime = 0.1f;
/// A character's position is at its feet.
constexpr Vec3 kChest{0, 0.7f, 0};

}

ChickenPolice::ChickenPolice(const Setup& setup)
    : _anim(setup.anim), _bullet(setup.bullet), _shootFX(setup.shootFX), _tracerFX(setup.tracerFX) {}

void ChickenPolice::OnStart() {
    // Each shot ends with the bullet at its target, so Fire needs this place to put it back.
    _shootPos = _bullet->LocalPosition();
    _bullet->SetActive(false);
    _controller = RunningGame();
}

void ChickenPolice::Shoot(PlayerBase& player) {
    _targetList.emplace_back(player);
    if (!_isBusy) {
        StartRoutine(IE_Shoot());
    }
}

Routine ChickenPolice::IE_Shoot() {
    _isBusy = true;
    _anim->SetBool("Shooting", true);
    while (!_targetList.empty()) {
        const Ref<PlayerBase> target = _targetList.front();
        Entity& guard = GetEntity();
        const Vec3 tilt = EulerAngles(guard.Rotation());
        guard.LookAt(target->GetEntity().Position());
        // Keeps only the turn about the vertical axis, so that a target higher or lower does not
        // tilt the guard.
        guard.SetRotation(Euler(tilt.x, EulerAngles(guard.Rotation()).y, tilt.z));
        co_await EndOfFrame();

        Fire(*target);
        co_await Seconds(kFlightTime);

        _bullet->SetActive(false);
        target->Anim().TransitionCharacterState(CharacterAnimState::DIE);
        if (_controller->IsAudible(*target)) {
            SoundManager::PlayAudio(SoundType::SFX_RG_Die);
        }
        _targetList.pop_front();
    }
    _anim->SetBool("Shooting", false);
    _isBusy = false;
}

void ChickenPolice::Fire(PlayerBase& target) {
    _bullet->SetLocalPosition(_shootPos);
    _bullet->SetActive(true);
    _shootFX->Play();
    // Cleared after the bullet has moved back, or the trail would join the last target to the gun.
    _tracerFX->Clear();
    // Lasts as long as the wait in IE_Shoot, which then hides the bullet.
    Tween::Move(_bullet, target.GetEntity().Position() + kChest, kFlightTime);
    if (_controller->IsAudible(target)) {
        SoundManager::PlayAudio(SoundType::SFX_Gun);
    }
}

}
