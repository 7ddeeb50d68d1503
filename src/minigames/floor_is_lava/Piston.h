#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::TheFloorIsLava {

/// Launches whoever touches its collider. Its first child is its top.
class Piston final : public Component, public ContactListener {
public:
    /// The part that rises along with the top.
    explicit Piston(Ref<Entity> bottom) : _bottom(bottom) {}

    /// One stroke, up and back.
    void Push();

private:
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Entity> _top;
    Vec3 _topOrgPos;
    Ref<Entity> _bottom;
    Vec3 _bottomOrgPos;
};

}
