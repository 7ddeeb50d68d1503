#pragma once

#include "engine/physics/simulation/Shapes.h"
#include "engine/scene/Layer.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace Simulation {

class Body;
class PhysicsWorld;

/// A collider as the simulation knows it. A solid one is either a part of its dynamic body's shape or, failing that,
/// an immovable obstacle of its own. Bullet never sees a trigger.
class Fixture {
public:
    explicit Fixture(Collider& collider);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    void Enter();
    void Leave();
    /// Catches up with its entity: place, scale, layer and body. Cheap when nothing has changed.
    void Sync();
    /// Makes the next `Sync` look at everything again, and Bullet forget its contacts.
    void Invalidate();
    /// Makes the next `Sync` look for its body again.
    void ForgetPlace() { _placeVersion.reset(); }
    /// For a body that is being destroyed.
    void ForgetBody() { _body = nullptr; }

    Collider& Owner() const { return _collider; }
    /// Counts up in the order of entering, and is new each time; zero while it is out.
    std::uint64_t Serial() const { return _serial; }
    Body* GetBody() const { return _body; }
    bool IsDynamic() const;
    /// False for scenery that has never moved, its placing before its first step aside.
    bool IsMobile() const { return _body || _hasMoved; }
    /// How far the simulation moved it in the last step.
    Vec3 Motion() const;
    bool IsOn(LayerMask layers) const { return _layer.Overlaps(layers); }
    /// Whether layers and bodies let the two notice each other.
    bool Meets(const Fixture& other) const;

    Solid Placed() const { return {_shape.convex.get(), _obstacle.getWorldTransform()}; }
    /// Where the next `Sync` will place it, with nothing changed. `spare` holds the shape if it has none yet.
    Solid Preview(ScaledShape& spare) const;
    bool IsSynced() const;
    btConvexShape& Shape() const { return *_shape.convex; }
    float InnerRadius() const { return _shape.innerRadius; }
    const Bounds& Box() const { return _box; }

private:
    btTransform FrameOf(const ScaledShape& shape) const;
    void SyncShape();
    void SyncPlace();
    void SetBody(Body* body);
    void SetObstacle(bool obstacle);

    Collider& _collider;
    PhysicsWorld& _world;
    Body* _body = nullptr;
    std::uint64_t _serial = 0;
    std::uint64_t _enteredAtStep = 0;
    std::optional<std::uint32_t> _placeVersion;
    LayerMask _layer, _ignored;
    bool _hasMoved = false;
    bool _isObstacle = false;
    Bounds _box;
    Vec3 _scale;
    ScaledShape _shape;
    btCollisionObject _obstacle;
};

}
