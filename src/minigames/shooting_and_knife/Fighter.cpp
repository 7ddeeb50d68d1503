/*
 * Keeps the health of a fighter and turns its weapon into the matching clips and model. Damage
 * adds up in one total, from which both the bar and death follow. What a hit or death means beyond
 * that is left to the subclass, through OnHurt and Die.
 */
#include "minigames/shooting_and_knife/Fighter.h"

#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/ActiveItemGame.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

/// Seconds of real time.
constexpr float kQuietTime = 1.5f;

}

void Fighter::OnStart() {
    _shootingController = RunningGame<ShootingController>();
    _isModeShooting = _shootingController->IsModeShooting();
    // The bar must exist before RestoreHealth fills it.
    _healthBarController = Instantiate(_setup.healthBarPrefab, *_setup.pointHealth);
    RestoreHealth();
    EventManager::OnGameStart.Subscribe(this, &Fighter::StartGame);
}

void Fighter::TakeDamage(float damage) {
    // Several projectiles may land together, and those after the fatal one must not bring a second
    // death.
    if (!IsAlive || IsSafe()) {
        return;
    }
    OnHurt();
    _shootingController->ShowFx(_setup.fxHitBlood, Position() + kUp);
    Cry();
    _damageTaken += damage;
    // With health 100, two hits of 50 empty the bar but leave the fighter alive, and any further
    // damage kills it.
    if (_damageTaken <= _setup.health) {
        _healthBarController->SetHp((_setup.health - _damageTaken) / _setup.health);
        return;
    }
    _healthBarController->Hide();
    _anim->TransitionCharacterState(CharacterAnimState::DIE);
    Die();
}

void Fighter::Cry() {
    // The first hit cries and closes the gate. Hits during the quiet time neither sound nor
    // prolong it.
    if (!std::exchange(_isPlayFall, true)) {
        SoundManager::PlayAudio(SoundType::SFX_Yell);
        Tween::After(this, kQuietTime, [this] { _isPlayFall = false; }).OnRealTime();
    }
}

void Fighter::RestoreHealth() {
    _damageTaken = 0;
    _healthBarController->InitInfo(IsHuman());
}

void Fighter::ShowWeapon() const {
    _anim->GetEntity().Get<ActiveItemGame>().ShowWeapon(_weapon.indexGun, _isModeShooting);
}

void Fighter::AnimIdle(const Action& onEnter) const {
    _anim->AnimIdleShootingAndKnife(_weapon.indexGun, _isModeShooting, _botMode, onEnter);
}

void Fighter::AnimRun() const {
    _anim->AnimRunShootingAndKnife(_weapon.indexGun, _isModeShooting, _botMode);
}

void Fighter::AnimAttack(Action onEnd) const {
    _anim->AnimActionAttack(_weapon.indexGun, _isModeShooting, std::move(onEnd), _botMode);
}

}
