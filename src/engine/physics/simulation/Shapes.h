#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

namespace Simulation {

/// A collider's geometry at one scale.
struct ScaledShape {
    std::unique_ptr<btConvexShape> convex;
    /// From the shape's axes to its entity's.
    Quat turn;
    /// Half of its least width.
    float innerRadius = 0;
};
ScaledShape MakeShape(const Collider::Geometry& geometry, Vec3 scale);

/// A shape somewhere in the world.
struct Solid {
    const btConvexShape* shape;
    btTransform frame;

    Solid Moved(Vec3 offset) const {
        return {shape, btTransform(frame.getBasis(), frame.getOrigin() + ToBullet(offset))};
    }
    Bounds Box() const;
    /// Three corners a triangle, wound so that the cross product of its first two edges points outwards.
    std::vector<Vec3> Triangles() const;
};

struct Gap {
    /// Not above zero when they overlap.
    float distance = 0;
    /// On the second solid, and pointing from it to the first.
    Vec3 point, normal;
};

/// Finding the way out of a deep overlap is slow; `Rough` only tells that there is one.
enum class Depth { Rough, Exact };
Gap Measure(const Solid& first, const Solid& second, Depth depth = Depth::Rough);

struct Impact {
    /// How much of the motion comes before it; zero when they touch from the start.
    float fraction = 0;
    Vec3 point, normal;
};

/// Where `moving` first touches `still` on its way along `motion`.
std::optional<Impact> Sweep(const Solid& moving, Vec3 motion, const Solid& still);

}
