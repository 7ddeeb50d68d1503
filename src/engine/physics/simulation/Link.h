#pragma once

#include "engine/physics/Joint.h"

class btTypedConstraint;

namespace Simulation {

class Body;
class PhysicsWorld;

/// An enabled `Joint` as the simulation knows it. It has a constraint only while there is something to hold.
class Link {
public:
    /// `setup` is the component's own, which outlives this. Throws when `entity` has no body.
    Link(Entity& entity, const Joint::Setup& setup);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    /// Takes hold or lets go, as the bodies now require. They are prepared first.
    void Prepare();
    /// Until the next `Prepare`.
    void Release();
    bool Holds(const Body& body) const { return &body == _first || &body == _second; }

private:
    void TakeHold(Body& first, Body* second);

    const Joint::Setup& _setup;
    PhysicsWorld& _world;
    Ref<Rigidbody> _own;
    Body* _first = nullptr;
    Body* _second = nullptr; ///< null for the world
    std::unique_ptr<btTypedConstraint> _constraint;
};

}
