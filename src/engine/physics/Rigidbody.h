#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class btRigidBody;

namespace Simulation {
class Body;
}

/// A choice of world axes.
struct Axes {
    bool x = false, y = false, z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Lets the simulation move its entity. Its shape is the colliders on that entity and under it, down to the next
/// body. Setting its transform, or an ancestor's, moves it, along frozen axes too; a body that the simulation moves
/// does not drag the dynamic bodies under it along. It starts at rest whenever it is activated or turns dynamic.
class Rigidbody final : public Component {
public:
    struct Setup {
        float mass = 1;
        /// Moved only by its transform. It pushes dynamic bodies and sets off triggers; without an enabled collider
        /// it costs nothing.
        bool kinematic = false;
        bool gravity = true;
        Axes frozenPosition;
        /// `kAllAxes` makes a character: it stays upright and never falls asleep.
        Axes frozenRotation;
        /// The rates at which speed and spin die away, per second.
        float drag = 0, angularDrag = 0.05f;
    };
    Rigidbody();
    explicit Rigidbody(const Setup& setup);
    ~Rigidbody() override;

    float Mass() const { return _setup.mass; }
    bool IsKinematic() const { return _setup.kinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _setup.gravity; }
    void SetUseGravity(bool gravity);
    void SetDrag(float drag);
    void SetFrozenPosition(Axes axes);
    void SetFrozenRotation(Axes axes);

    /// Zero while it is kinematic or inactive; what sets or adds to its motion does nothing then.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// A world axis whose length is degrees a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    /// Changes the velocity at once, by `impulse` over the mass.
    void AddImpulse(Vec3 impulse);
    /// Acts throughout the next physics step, whatever the mass. Calls add up.
    void AddAcceleration(Vec3 acceleration);

    /// For the simulation.
    Simulation::Body& Simulated() const { return *_body; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Null unless it is dynamic.
    btRigidBody* Awake();

    Setup _setup;
    std::unique_ptr<Simulation::Body> _body;
};
