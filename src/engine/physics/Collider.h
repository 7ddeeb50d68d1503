#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <variant>
#include <vector>

class Rigidbody;

namespace Simulation {
class Fixture;
}

enum class Axis { X, Y, Z };

/// A convex shape that bodies bump into or, as a trigger, pass through. It belongs to the nearest `Rigidbody` on or
/// above its entity; without one it is scenery, which may still be moved by its transform. Measures are local: it
/// follows its entity's place, scale and layer. A disabled collider costs nothing.
class Collider : public Component {
public:
    struct Box {
        Vec3 size;
    };
    /// A sphere when it is no higher than it is wide.
    struct Capsule {
        float radius, height;
        Axis axis;
    };
    struct Cylinder {
        float radius, height;
        Axis axis;
    };
    struct Hull {
        std::vector<Vec3> points;
    };
    using Geometry = std::variant<Box, Capsule, Cylinder, Hull>;

    static constexpr float kDefaultFriction = 0.6f;

    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    /// Like switching it off and on again: what it touches is met anew.
    void SetTrigger(bool trigger);
    Vec3 Center() const { return _center; }
    const Geometry& Shape() const { return _geometry; }
    float Friction() const { return _friction; }
    /// Null for scenery.
    Rigidbody* Body() const;

    /// In world space, enabled or not; `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Its surface in world space, three corners a triangle; round shapes are approximated.
    std::vector<Vec3> Triangles() const;

protected:
    Collider(Geometry geometry, Vec3 center, bool trigger, float friction);

private:
    void OnEnable() override;
    void OnDisable() override;

    Geometry _geometry;
    Vec3 _center;
    bool _trigger;
    float _friction;
    std::unique_ptr<Simulation::Fixture> _fixture;
};

class BoxCollider final : public Collider {
public:
    struct Setup {
        Vec3 size{1};
        Vec3 center;
        bool trigger = false;
        float friction = kDefaultFriction;
    };
    BoxCollider() : BoxCollider(Setup{}) {}
    explicit BoxCollider(const Setup& setup) : Collider(Box{setup.size}, setup.center, setup.trigger, setup.friction) {}

    Vec3 Size() const { return std::get<Box>(Shape()).size; }
};

/// Under an uneven scale it stays round and takes the largest.
class SphereCollider final : public Collider {
public:
    struct Setup {
        float radius = 0.5f;
        Vec3 center;
        bool trigger = false;
        float friction = kDefaultFriction;
    };
    SphereCollider() : SphereCollider(Setup{}) {}
    explicit SphereCollider(const Setup& setup)
        : Collider(Capsule{setup.radius, 0, Axis::Y}, setup.center, setup.trigger, setup.friction) {}

    float Radius() const { return std::get<Capsule>(Shape()).radius; }
};

class CapsuleCollider final : public Collider {
public:
    struct Setup {
        float radius = 0.5f;
        /// From tip to tip.
        float height = 2;
        Vec3 center;
        Axis axis = Axis::Y;
        bool trigger = false;
        float friction = kDefaultFriction;
    };
    CapsuleCollider() : CapsuleCollider(Setup{}) {}
    explicit CapsuleCollider(const Setup& setup)
        : Collider(Capsule{setup.radius, setup.height, setup.axis}, setup.center, setup.trigger, setup.friction) {}

    float Radius() const { return std::get<Capsule>(Shape()).radius; }
    float Height() const { return std::get<Capsule>(Shape()).height; }
};

class CylinderCollider final : public Collider {
public:
    struct Setup {
        float radius = 0.5f;
        float height = 1;
        Vec3 center;
        Axis axis = Axis::Y;
        bool trigger = false;
        float friction = kDefaultFriction;
    };
    explicit CylinderCollider(const Setup& setup)
        : Collider(Cylinder{setup.radius, setup.height, setup.axis}, setup.center, setup.trigger, setup.friction) {}
};

/// The smallest convex shape around some points: a ramp, a hexagonal tile, a rock. Hollow things take several.
class ConvexCollider final : public Collider {
public:
    struct Setup {
        std::vector<Vec3> points;
        bool trigger = false;
        float friction = kDefaultFriction;
    };
    explicit ConvexCollider(const Setup& setup) : Collider(Hull{setup.points}, {}, setup.trigger, setup.friction) {}
};
