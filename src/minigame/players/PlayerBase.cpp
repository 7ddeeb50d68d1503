/*
 * Carries a character through a round: skin, movement, jumps, elimination, safety and revival.
 * Flags for alive, tagged and safe decide which changes are allowed, and a change that is refused
 * raises no event. Elimination and safety switch the component off, and a revive switches it on
 * again. Contacts keep track of the ground, which a jump needs.
 */
#include "minigame/players/PlayerBase.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/characters/PointCharacter.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"

namespace MiniGame {
namespace {

constexpr float kJumpCooldown = 0.3f;
constexpr float kJumpFade = 0.1f;
constexpr double kGroundCheckCooldown = 0.25;
/// A turn snaps to its end once the y parts of the two quaternions are this close.
constexpr float kSnapTurn = 0.1f;

}

bool PlayerBase::IsGround(const Entity& entity) {
    return entity.HasTag(TagHelper::GROUND) || entity.HasTag(TagHelper::WALKABLE);
}

void PlayerBase::OnCreate() {
    _rigidbody = GetEntity().Find<Rigidbody>();
    _collider = GetEntity().Find<Collider>();
    if (IsHuman()) {
        LoadPlayerSelectedSkin();
    } else {
        LoadSkinRandom();
    }
}

void PlayerBase::LoadPlayerSelectedSkin() {
    LoadSkin(DataManager::Instance->SkinInfoSO().GetPlayerSkin());
}

void PlayerBase::LoadSkinRandom() {
    DataManager& data = *DataManager::Instance;
    LoadSkin(data.SkinInfoSO().GetRandomSkin(data.PlayerData().SelectedSkinID));
}

void PlayerBase::LoadSkin(const SkinInfo& skin) {
    // The animator comes with the skin, so movement, jumps and revival need a skin to be loaded
    // first.
    _anim = Instantiate(skin.SkinPrefab(), GetEntity());
    _pointCharacter = _anim->GetEntity().Find<::PointCharacter>();
}

void PlayerBase::Move(Vec2 input, float moveSpeed) {
    if (_isRestrictMovement) {
        return;
    }
    if (IsOnGround) {
        _anim->TransitionCharacterState(CharacterAnimState::RUN);
    }
    // Normalised, so that the input gives only a direction: a half-tilted stick moves at the full
    // moveSpeed.
    const Vec3 direction = OnGround(Normalized(input));
    SmoothRotate(direction);
    _isMoving = true;
    if (_moveByRigidbody) {
        _rigidbody->SetVelocity(direction * moveSpeed);
    } else {
        // Covers the distance of one physics step, so moveSpeed is in units per second only if
        // Move is called once in each step.
        GetEntity().Translate(kForward * (moveSpeed * Time::kPhysicsStep));
    }
}

void PlayerBase::SmoothRotate(Vec3 lookDirection) {
    const Quat target = LookRotation(lookDirection);
    const Quat current = GetEntity().Rotation();
    // Of the two quaternions of one rotation, compare with the one on the target's side.
    const float gap = std::abs((glm::dot(current, target) < 0 ? -current.y : current.y) - target.y);
    if (gap > 0) {
        // Turning about the vertical from 80 to 90 degrees, the y parts are 0.643 and 0.707: the
        // gap of 0.064 snaps. From 70 degrees the gap is 0.134, so it still turns by a share.
        GetEntity().SetRotation(gap <= kSnapTurn ? target : Lerp(current, target, kTurnPerStep));
    }
}

void PlayerBase::FaceBack(float seconds) const {
    // Turns the skin and not the character's entity, whose rotation SmoothRotate works from.
    Tween::Rotate(_anim->GetEntity(), Euler(0, 180, 0), seconds);
}

void PlayerBase::Scatter(float radius) {
    GetEntity().SetPosition(GetEntity().Position() + OnGround(Random::InsideUnitCircle() * radius));
}

void PlayerBase::StopMove() {
    if (_moveByRigidbody) {
        _rigidbody->SetVelocity({});
    }
}

void PlayerBase::Jump(float jumpForce) {
    if (!_canJump || !IsOnGround || _isRestrictMovement) {
        return;
    }
    if (IsHuman()) {
        SoundManager::PlayAudio(SoundType::SFX_Jump);
    }
    // The ground may still be touching as the body lifts off. The cool-down keeps OnContactStay
    // from putting the character back on the ground at once.
    CooldownCheckOnGround();
    OnPlayerJump();
    _canJump = false;
    Tween::After(this, kJumpCooldown, [this] { _canJump = true; });
    _rigidbody->AddImpulse(kUp * jumpForce);
    IsOnGround = false;
}

void PlayerBase::OnPlayerJump() {
    _anim->TransitionCharacterState(CharacterAnimState::JUMP_NO_DELAY, kJumpFade);
}

void PlayerBase::CooldownCheckOnGround() {
    _checkOnGroundAt = Time::Real() + kGroundCheckCooldown;
}

void PlayerBase::OnContactEnter(const Contact& contact) {
    if (IsGround(contact.OtherEntity())) {
        IsOnGround = true;
    }
}

void PlayerBase::OnContactStay(const Contact& contact) {
    // Only ground starts the cool-down: a wall or a neighbour that is reported first must not use up every check.
    if (Time::Real() >= _checkOnGroundAt && !IsOnGround && IsGround(contact.OtherEntity())) {
        CooldownCheckOnGround();
        IsOnGround = true;
    }
}

void PlayerBase::OnContactExit(const Contact& contact) {
    if (IsGround(contact.OtherEntity())) {
        // Another piece of ground may still carry the character; OnContactStay then sets the flag
        // again once its cool-down is over.
        IsOnGround = false;
    }
}

void PlayerBase::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().HasTag(TagHelper::RESTRICT_MOVEMENT)) {
        _isRestrictMovement = true;
        SetEnabled(false);
    }
}

void PlayerBase::OnTriggerExit(Collider& other) {
    if (other.GetEntity().HasTag(TagHelper::RESTRICT_MOVEMENT)) {
        _isRestrictMovement = false;
    }
}

void PlayerBase::Eliminate() {
    if (_isSafe || !IsAlive) {
        return;
    }
    // Lowered before the event, so that listeners see the character as out, and a repeated call
    // ends at the check above.
    IsAlive = false;
    SetEnabled(false);
    EventManager::OnPlayerEliminate(*this);
    OnEliminate();
}

bool PlayerBase::BecomeSafe() {
    // A tagged character is waiting to be eliminated and can no longer reach safety.
    // EliminateManager in turn refuses to tag a safe one, so whichever comes first holds.
    if (IsTagged || !IsAlive || _isSafe) {
        return false;
    }
    _isSafe = true;
    SetEnabled(false);
    _isMoving = false;
    EventManager::OnPlayerFinishChallenge(*this);
    return true;
}

void PlayerBase::FinishChallenge() {
    // The sound and the hook belong to the call that made the character safe; further calls do
    // nothing.
    if (BecomeSafe()) {
        SoundManager::PlayAudio(SoundType::SFX_Chicken_Success);
        OnFinishChallenge();
    }
}

void PlayerBase::Revive() {
    _isMoving = false;
    IsTagged = false;
    IsAlive = true;
    GetEntity().SetActive(true);
    SetEnabled(true);
    EnablePhysic();
    _anim->Back2Life(CharacterAnimState::IDLE);
    // Drops a deactivation still pending from DelayDeactivePlayer, which would otherwise hide the
    // revived character.
    CancelCalls();
}

void PlayerBase::DelayDeactivePlayer(float delayTime) {
    CallLater("DeactivePlayer", delayTime, [this] { GetEntity().SetActive(false); });
}

void PlayerBase::DisablePhysic() {
    // Body and collider are checked separately, so a character may have just one of them.
    if (_rigidbody) {
        _rigidbody->SetVelocity({});
        _rigidbody->SetKinematic(true);
    }
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void PlayerBase::EnablePhysic() {
    if (_rigidbody) {
        _rigidbody->SetKinematic(false);
    }
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

}
