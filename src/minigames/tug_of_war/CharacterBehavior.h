#pragma once

#include "minigame/players/PlayerBase.h"

namespace MiniGame::TugOfWar {

/// A member of a team, human or bot. The battle point carries it along until it is dragged into the dead zone.
class CharacterBehavior final : public PlayerBase {
public:
    /// Its local z while it holds the rope.
    static constexpr float kGripZ = 0.1f;

    /// `isRightSide`: the rope passes on its right.
    explicit CharacterBehavior(bool isRightSide) : _isRightSide(isRightSide) {}

    /// Steps up to the rope and pulls.
    void StartTug();
    /// Takes it out of play without any event, for the guards.
    void Execute();
    void Revive() override;

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnEliminate() override;

    bool _isRightSide;
    /// The impulse of its fall.
    Vec3 _abyssDir;
    Vec3 _originLocalPos;
    Ref<Entity> _orgParent;
};

}
