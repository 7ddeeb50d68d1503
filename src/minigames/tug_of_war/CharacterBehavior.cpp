/*
 * Carries one team member from its place at the rope through its fall and back. The dead zone's
 * trigger eliminates it and throws it off, and contact with the ground ends the fall. Revive
 * undoes this with the parent and local position that OnStart saved.
 */
#include "minigames/tug_of_war/CharacterBehavior.h"

#include "engine/tween/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/tug_of_war/TugOfWarController.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kStepUpTime = 0.1f;
constexpr float kFallImpulse = 3;
constexpr Axes kSideways{.x = true};

}

void CharacterBehavior::OnStart() {
    _rigidbody->SetFrozenRotation(kAllAxes);
    _rigidbody->SetFrozenPosition(kSideways);
    _originLocalPos = GetEntity().LocalPosition();
    _orgParent = GetEntity().Parent();
}

void CharacterBehavior::StartTug() {
    Tween::LocalMoveZ(GetEntity(), kGripZ, kStepUpTime);
    _anim->TransitionCharacterState(_isRightSide ? CharacterAnimState::TUG_RIGHT : CharacterAnimState::TUG_LEFT);
}

void CharacterBehavior::Execute() {
    // Clears the flag directly instead of going through Eliminate. A safe member, or one that has
    // already fallen, is left as it is.
    if (!_isSafe && IsAlive) {
        IsAlive = false;
        SetEnabled(false);
    }
}

void CharacterBehavior::OnContactEnter(const Contact& contact) {
    PlayerBase::OnContactEnter(contact);
    if (contact.OtherEntity().HasTag(TagHelper::NON_WALKABLE)) {
        SoundManager::PlayAudio(SoundType::SFX_Tug_Character_Drop);
    } else if (contact.OtherEntity().HasTag(TagHelper::GROUND)) {
        _anim->TransitionCharacterState(CharacterAnimState::DIE);
        DisablePhysic();
    }
}

void CharacterBehavior::OnTriggerEnter(Collider& other) {
    if (!other.GetEntity().HasTag(TagHelper::DEAD_ZONE)) {
        return;
    }
    // Must precede the impulse, because OnEliminate works out `_abyssDir`.
    Eliminate();
    _anim->TransitionCharacterState(CharacterAnimState::FALL);
    // Lifts the sideways freeze, so the impulse can act along x too.
    _rigidbody->SetFrozenPosition({});
    _rigidbody->AddImpulse(_abyssDir);
    SetEnabled(false);
}

void CharacterBehavior::OnEliminate() {
    const Ref<TugOfWarController> controller = RunningGame<TugOfWarController>();
    // Normalizing first gives the impulse a length of 3, however far the battle point is.
    _abyssDir = Normalized(controller->Battle().Position() - GetEntity().Position()) * kFallImpulse;
    // Away from its old parent, it is no longer carried by the battle point while it falls.
    GetEntity().SetParent(controller->GetEntity());
    SoundManager::PlayAudio(SoundType::SFX_Fall);
}

void CharacterBehavior::Revive() {
    // The parent comes first, since `_originLocalPos` is relative to it.
    GetEntity().SetParent(*_orgParent);
    PlayerBase::Revive();
    GetEntity().SetLocalPosition(_originLocalPos);
    _rigidbody->SetFrozenPosition(kSideways);
}

}
