/*
 * Gives the human its weapon, and links its health to the round: a hit flashes the screen, death
 * loses the round, and a revival restores health. Winning and dying both stop its movement and the
 * running sound.
 */
#include "minigames/shooting_and_knife/Player.h"

#include "foundation/sound/SoundManager.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigames/shooting_and_knife/PanelInfo.h"
#include "minigames/shooting_and_knife/PlayerActionController.h"
#include "minigames/shooting_and_knife/PlayerMoveController.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

// Starts with a default weapon, whose damage and projectile speed are zero until InitInfo picks
// one.
Player::Player(Setup setup)
    : Fighter(std::move(setup.fighter), BotMode::Range, {}), _damageGun(std::move(setup.damageGun)),
      _speedBulletGun(std::move(setup.speedBulletGun)), _playerMove(setup.playerMove),
      _playerAction(setup.playerAction) {}

PlayerActionController& Player::PlayerAction() const {
    return *_playerAction;
}

void Player::OnStart() {
    Fighter::OnStart();
    _playerMove->InitInfo(*this);
    _playerAction->InitInfo(*this);
}

void Player::InitInfo(int i) {
    const auto index = static_cast<std::size_t>(i);
    // Both lists are read before the assignment, so an index out of range throws and leaves the
    // held weapon as it was.
    _weapon = {.indexGun = i, .damage = _damageGun.at(index), .speedBullet = _speedBulletGun.at(index)};
    ShowWeapon();
}

void Player::OnHurt() {
    MiniGameUIManager::Instance->Get<PanelInfo>().ShowWarning();
}

void Player::Die() {
    IsAlive = false;
    DisablePhysic();
    SoundManager::PlayAudio(SoundType::SFX_RG_Die);
    Halt();
    _shootingController->GameLose(LoseReason::Fail);
}

void Player::OnFinishChallenge() {
    DisablePhysic();
    AnimWin();
}

void Player::AnimWin() {
    // IsFighting turns false with this, though the human is still alive.
    _isStartGame = false;
    _anim->TransitionCharacterState(CharacterAnimState::DANCE);
    Halt();
}

void Player::Halt() const {
    _playerMove->StopMovement();
    SoundManager::StopAudio(SoundType::SFX_Running);
}

void Player::Revive() {
    Fighter::Revive();
    // Without this the old damage total would remain above the health, and the next hit would kill
    // at once.
    RestoreHealth();
}

}
