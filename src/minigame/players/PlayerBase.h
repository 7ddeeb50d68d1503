#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/core/TagHelper.h"
#include "minigame/players/PlayerState.h"

class PointCharacter;
class SkinInfo;

namespace MiniGame {

/// The base of every character in a round, human or bot: its skin, its moving and jumping, and its fate. It sits on
/// the character's root, beside its body and collider. The tag "Player" marks the human.
class PlayerBase : public Component, public ContactListener {
public:
    static constexpr float kFaceBackTime = 0.2f;

    /// `moveByRigidbody` moves it by the body's velocity, and not by its transform.
    explicit PlayerBase(bool moveByRigidbody = false) : _moveByRigidbody(moveByRigidbody) {}

    /// The skin model, from the creation step on.
    CharacterAnimController& Anim() const { return *_anim; }
    Ref<::PointCharacter> PointCharacter() const { return _pointCharacter; }

    bool IsHuman() const { return GetEntity().HasTag(TagHelper::PLAYER); }
    /// Finished, and so protected from elimination.
    bool IsSafe() const { return _isSafe; }
    bool IsMoving() const { return _isMoving; }
    /// Inside a "Restrict Movement" zone.
    bool IsRestrictMovement() const { return _isRestrictMovement; }

    /// Turns the skin, and not the body, to face back down a course that runs along +z.
    void FaceBack(float seconds = kFaceBackTime) const;

    /// Once, and not when safe. Disables this component.
    virtual void Eliminate();
    /// Once, and not when tagged or dead. Disables this component.
    virtual void FinishChallenge();
    /// A safe character stays safe, and a restricted one restricted.
    virtual void Revive();

    /// Deactivates the character after that much game time, unless it is revived first.
    void DelayDeactivePlayer(float delayTime);
    /// An earlier model is not removed.
    void LoadSkin(const SkinInfo& skin);

    /// Queued for elimination.
    bool IsTagged = false;
    bool IsAlive = true;
    /// Standing on something tagged "Ground" or "Walkable".
    bool IsOnGround = false;

protected:
    /// The share of a turn that one physics step makes.
    static constexpr float kTurnPerStep = Time::kPhysicsStep * 10;

    static bool IsGround(const Entity& entity);

    /// Finds the body and collider, and loads the skin.
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One physics step of running along `input`, a direction (x, z).
    virtual void Move(Vec2 input, float moveSpeed);
    void Move(Vec2 input) { Move(input, ConstValue::MoveSpeed); }
    virtual void SmoothRotate(Vec3 lookDirection);
    void StopMove();

    /// Only from the ground, and not twice within 0.3 s.
    void Jump(float jumpForce = ConstValue::JumpForce);
    virtual void OnPlayerJump();
    /// For a moment of real time, lasting contact does not count as landing.
    virtual void CooldownCheckOnGround();

    /// The silent part of `FinishChallenge`. False, with nothing changed, when it may not finish.
    bool BecomeSafe();
    /// Moves it to a random place within `radius` on the ground.
    void Scatter(float radius);

    virtual void OnEliminate() {}
    virtual void OnFinishChallenge() {}

    void DisablePhysic();
    void EnablePhysic();
    void LoadPlayerSelectedSkin();
    /// Never the one that the human wears.
    void LoadSkinRandom();

    Ref<CharacterAnimController> _anim;
    Ref<::PointCharacter> _pointCharacter;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    bool _moveByRigidbody;
    bool _isSafe = false;
    bool _isMoving = false;
    bool _isRestrictMovement = false;

private:
    bool _canJump = true;
    /// The reading of real time at which the ground check's cool-down ends.
    double _checkOnGroundAt = 0;
};

}
