/*
 * Turns collider geometry into Bullet convex shapes and answers distance and sweep queries on
 * them. `MakeShape` picks the `Make` for the geometry's kind, which applies the scale to the
 * dimensions, so the shape itself carries none. A `Solid` borrows such a shape and places it in
 * the world. `Measure` finds the gap between two solids, and `Sweep` calls it repeatedly to walk
 * one towards the other.
 */
#include "engine/physics/simulation/Shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Simulation {
namespace {

/// Bullet rounds the edges of boxes and cylinders by this much.
constexpr float kEdgeRadius = 0.01f;
/// And pads hulls by this much.
constexpr float kHullPadding = 0.004f;
/// Things that pop into view start at a scale of zero.
constexpr float kLeastSize = 1e-3f;

float Least(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

/// A scale as a round shape that stands along y sees it.
struct AxialScale {
    // `across` is the larger scale of the other two axes, since a round shape cannot be squashed
    // into an ellipse. With `axis` at index 1 and a scale of (1, 2, 3), `along` is 2 and `across`
    // is 3.
    float along, across;
    Quat turn;
};

AxialScale ScaleAlong(Axis axis, Vec3 scale) {
    const int along = static_cast<int>(axis);
    const Quat turn = Euler(axis == Axis::Z ? 90 : 0, 0, axis == Axis::X ? 90 : 0);
    return {scale[along], std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), turn};
}

template <class Shape>
ScaledShape WithEdges(Vec3 halfSize, Quat turn) {
    // The margin lies inside the half size, so it is held to half of the least one, or nothing
    // would be left of the core. A half size of 0.004 gets a margin of 0.002 instead of 0.01.
    halfSize = glm::max(halfSize, Vec3{kLeastSize});
    auto shape = std::make_unique<Shape>(ToBullet(halfSize));
    shape->setMargin(std::min(kEdgeRadius, Least(halfSize) / 2));
    return {std::move(shape), turn, Least(halfSize)};
}

ScaledShape Make(const Collider::Box& box, Vec3 scale) {
    return WithEdges<btBoxShape>(box.size * scale / 2.0f, {});
}

ScaledShape Make(const Collider::Cylinder& cylinder, Vec3 scale) {
    const auto [along, across, turn] = ScaleAlong(cylinder.axis, scale);
    const float radius = cylinder.radius * across;
    return WithEdges<btCylinderShape>({radius, cylinder.height * along / 2, radius}, turn);
}

ScaledShape Make(const Collider::Capsule& capsule, Vec3 scale) {
    const auto [along, across, turn] = ScaleAlong(capsule.axis, scale);
    // Without a height it is a ball, and the largest of the three scales counts. Otherwise only
    // the scales across the axis widen it.
    const float radius = std::max(capsule.radius * (capsule.height > 0 ? across : std::max(along, across)), kLeastSize);
    // The height includes both caps, while Bullet wants the part between them. Radius 0.5 and
    // height 2 leave 1; height 1 leaves nothing, and a sphere takes over.
    const float straight = capsule.height * along - 2 * radius;
    if (straight < kLeastSize) {
        return {std::make_unique<btSphereShape>(radius), {}, radius};
    }
    return {std::make_unique<btCapsuleShape>(radius, straight), turn, radius};
}

ScaledShape Make(const Collider::Hull& hull, Vec3 scale) {
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(kHullPadding);
    for (const Vec3& point : hull.points) {
        // `false` puts off the bounds, which are worked out once after the last point.
        shape->addPoint(ToBullet(point * scale), false);
    }
    shape->recalcLocalAabb();
    // Taken before `shape` is moved from, as `Solid` only borrows the pointer.
    const Bounds box = Solid{shape.get(), btTransform::getIdentity()}.Box();
    return {std::move(shape), {}, Least(box.max - box.min) / 2};
}

}

ScaledShape MakeShape(const Collider::Geometry& geometry, Vec3 scale) {
    return std::visit([scale](const auto& kind) { return Make(kind, scale); }, geometry);
}

Bounds Solid::Box() const {
    btVector3 min, max;
    shape->getAabb(frame, min, max);
    return {FromBullet(min), FromBullet(max)};
}

// Samples the surface by its farthest point in each of 144 directions, then wraps these in a hull,
// which works for any convex shape but only approximates round ones. The pitches of -1 and 1
// degree find the lower and upper rims of upright sides. The half step in yaw, 7.5 degrees at
// first, keeps the directions off the axes, where a whole face of a box would be equally far.
std::vector<Vec3> Solid::Triangles() const {
    std::vector<Vec3> outline;
    for (const float pitch : {-90.0f, -45.0f, -1.0f, 1.0f, 45.0f, 90.0f}) {
        constexpr int kSides = 24;
        for (int side = 0; side < kSides; ++side) {
            const Vec3 direction = Euler(pitch, 360.0f * (static_cast<float>(side) + 0.5f) / kSides, 0) * kForward;
            outline.push_back(FromBullet(frame * shape->localGetSupportingVertex(ToBullet(direction))));
        }
    }

    btConvexHullComputer hull;
    hull.compute(&outline[0].x, sizeof(Vec3), static_cast<int>(outline.size()), 0, 0);
    std::vector<Vec3> corners;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Fans each face out from its first corner, stopping at the edge that leads back there. A
        // face A, B, C, D gives ABC and ACD.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            for (const int corner : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) {
                corners.push_back(FromBullet(hull.vertices[corner]));
            }
        }
    }
    return corners;
}

Gap Measure(const Solid& first, const Solid& second, Depth depth) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver wayOut;
    btGjkPairDetector detector(first.shape, second.shape, &simplex, depth == Depth::Exact ? &wayOut : nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.frame;
    input.m_transformB = second.frame;
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // Without a penetration solver, a deep overlap yields no result. The distance then stays 0,
    // which callers read as touching, and the upward normal is only a default.
    if (!nearest.m_hasResult) {
        return {.point = FromBullet(first.frame.getOrigin()), .normal = kUp};
    }
    return {nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

std::optional<Impact> Sweep(const Solid& moving, Vec3 motion, const Solid& still) {
    constexpr float kTouching = 1e-3f;
    constexpr int kMostAdvances = 32;

    // Convex shapes cannot meet before the plane between their nearest points is reached, so it is safe to go there.
    float fraction = 0;
    for (int i = 0; i < kMostAdvances; ++i) {
        const Gap gap = Measure(moving.Moved(motion * fraction), still);
        if (gap.distance <= kTouching) {
            return Impact{fraction, gap.point, gap.normal};
        }
        // How far the whole motion approaches along the normal. When the rest of it cannot close
        // the gap, or it leads away, there is no hit. This also keeps the division below from a
        // zero or negative `closing`, and `fraction` from passing 1.
        const float closing = -glm::dot(motion, gap.normal);
        if (closing * (1 - fraction) < gap.distance) {
            return std::nullopt;
        }
        // A motion of 10 straight at a face 4 away advances to 0.4, where the next round finds
        // contact. Slanted or round shapes take more rounds, and running out of them counts as a
        // miss.
        fraction += gap.distance / closing;
    }
    return std::nullopt;
}

}
