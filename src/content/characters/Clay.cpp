/*
 * Adds shapes to a mesh at one level of detail, many of them laid on an ellipsoid about the
 * origin. A place in degrees becomes a direction on a unit sphere, which is then stretched by the
 * ball's radii, so on a ball that is not round the degrees are not true angles. `Choose` picks the
 * step or side counts for the level, and the shapes return the builder so that calls can be
 * chained.
 */
#include "content/characters/Clay.h"

#include "engine/scene/Entity.h"

namespace Chicken {

namespace {

// Indexed by `Fineness`, so the order must follow the enum.
constexpr std::array kDetail{1.9f, 0.85f, 0.5f};
constexpr float kNearFrom = 5, kFarFrom = 15;
constexpr float kLayerLift = 0.005f;

Vec3 Direction(Vec2 place) {
    // A positive turn about x tips the front downwards, hence the minus: (0, 90) is straight up
    // and (90, 0) is +x.
    return Euler(-place.y, place.x, 0) * kForward;
}

}

MeshRenderer& Part::AddTo(Entity& entity) const {
    auto& renderer = entity.Add<MeshRenderer>({});
    renderer.SetMesh(meshes[0], {{meshes[1], kNearFrom}, {meshes[2], kFarFrom}});
    return renderer;
}

Clay::Clay(Fineness fineness, Vec3 ball)
    : MeshBuilder(kDetail[static_cast<std::size_t>(fineness)]), _fineness(fineness), _ball(ball) {}

Clay& Clay::Ball(const Paint& paint) {
    // The side count is set for this shape alone and put back to 0, or it would carry over to the
    // next one.
    Sides(BallSides()).Ellipsoid(_ball, paint).Sides(0);
    return *this;
}

Clay& Clay::Feather(Vec3 size, const Paint& paint, const Pose& pose, float flare) {
    // Narrow feathers get fewer sides, and the limit is lower close up: a width of 0.15 gets 12
    // sides at `Close` but 6 at `Near`.
    const int sides = size.x > (_fineness == Fineness::Close ? 0.12f : 0.195f) ? Choose(12, 8, 6) : Choose(8, 6, 4);
    const MeshPtr sphere = MeshBuilder().Sides(sides).Sphere(1, paint).Build();
    std::vector<Mesh::Vertex> vertices = sphere->CopyVertices();
    for (Mesh::Vertex& vertex : vertices) {
        const Vec3 unit = vertex.position;
        const float width = 1 + flare * unit.y;
        // Moves the sphere's y from -1..1 to 0..`size.y`, so the drop starts at the pose. A flare
        // of 0.35 makes it 1.175 times as wide at y = 0.5 and 0.825 times at y = -0.5.
        vertex.position = Vec3{unit.x * width, unit.y + 1, unit.z * width} * size * 0.5f;
        // Normals divide by the size where positions multiply, or they would lean wrongly on a
        // stretched shape. The flare term tips them back towards the root where the side widens:
        // with 0.35, y is -0.35 at the middle.
        vertex.normal = glm::normalize(Vec3{unit.x, unit.y * width - flare * (1 - unit.y * unit.y), unit.z} / size);
    }
    std::vector<std::uint32_t> indices(sphere->Indices().begin(), sphere->Indices().end());
    Append(std::make_shared<const Mesh>(std::move(vertices), std::move(indices)), pose);
    return *this;
}

Clay& Clay::Dab(const Spot& spot, const Paint& paint) {
    const float reach = std::max(spot.size.x, spot.size.y);
    const auto sides = static_cast<std::uint32_t>(reach > 9 ? Choose(24, 14, 8) : Choose(14, 8, 5));
    // Short steps keep the flat triangles from sagging into the layer below.
    const auto rings = static_cast<std::uint32_t>(std::ceil(reach / static_cast<float>(Choose(10, 16, 22))));
    // Layers stand apart so that a higher one covers a lower one. Layer 2 is lifted by 0.01, but
    // by 0.015 on the far mesh, whose triangles are coarser.
    const float lift = kLayerLift * static_cast<float>(spot.layer * Choose(2, 2, 3)) / 2;
    // The oval is laid out at the front of the ball and then turned into place, so it is not
    // pinched near the top or bottom.
    const Quat facing = Euler(-spot.at.y, spot.at.x, 0);

    std::vector<Mesh::Vertex> vertices;
    // `offset` lies in the unit circle; scaled by the spot's size it is in degrees. Its y from -1
    // to 1 blends the paint from bottom to top.
    const auto addVertex = [&](Vec2 offset) {
        const Vec3 direction = facing * Direction(offset * spot.size);
        vertices.push_back({.position = direction * (_ball + lift),
                            .normal = glm::normalize(direction / _ball),
                            .color = Lerp(paint.bottom, paint.top, (offset.y + 1) / 2),
                            .glow = paint.glow});
    };
    addVertex({});
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring < rings; ++ring) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const float angle = kTau * static_cast<float>(side) / static_cast<float>(sides);
            addVertex(OnUnitCircle(angle) * static_cast<float>(ring + 1) / static_cast<float>(rings));
            // Vertex 0 is the centre and the rings follow it. With 8 sides, ring 1 and side 7 give
            // `here` = 16 and `next` = 9, which closes the ring.
            const std::uint32_t here = 1 + ring * sides + side;
            const std::uint32_t next = 1 + ring * sides + (side + 1) % sides;
            if (ring == 0) {
                indices.insert(indices.end(), {0, here, next});
            } else {
                // Two triangles join this ring to the one inside it, whose vertices are `sides`
                // earlier; the innermost ring has only the centre to join.
                indices.insert(indices.end(), {here - sides, here, next, here - sides, next, next - sides});
            }
        }
    }
    Append(std::make_shared<const Mesh>(std::move(vertices), std::move(indices)));
    return *this;
}

Clay& Clay::Stroke(const Outline& places, float radius, const Paint& paint) {
    Points path;
    for (const Vec2& place : places) {
        // The tube's middle is half a radius above the ball, so about a quarter of its thickness
        // is sunk in and no gap shows.
        path.push_back(OnBall(place, radius / 2));
    }
    Sides(Choose(8, 4, 3)).Tube(path, radius, paint).Sides(0);
    return *this;
}

Clay& Clay::Band(float from, float to, const Paint& paint, float lift) {
    // `to` must be above `from`, so that there is at least one step to divide by. From -10 to 20
    // takes 3 steps close up and 1 on the far mesh.
    const int steps = static_cast<int>(std::ceil((to - from) / static_cast<float>(Choose(12, 20, 30))));
    const auto at = [](float degrees, float radius) { return OnUnitCircle(Radians(degrees)) * radius; };
    // The profile is scaled by the ball afterwards, so the lift is divided by its x radius first:
    // 0.02 on a radius of 0.4 gives 1.05, which ends at 0.42.
    const float outer = 1 + lift / _ball.x;
    const float inner = 0.95f;
    Outline profile;
    // The rim dips below the surface at both edges, so the raised strip looks solid; the far mesh
    // goes without.
    if (ShowsTrim()) {
        profile.push_back(at(from, inner));
    }
    for (int step = 0; step <= steps; ++step) {
        profile.push_back(at(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), outer));
    }
    if (ShowsTrim()) {
        profile.push_back(at(to, inner));
    }
    Sides(BallSides()).Lathe(profile, paint, {.scale = _ball}).Sides(0);
    return *this;
}

Clay& Clay::Star(float radius, const Paint& paint, const Pose& pose) {
    constexpr int kCorners = 10;
    Outline outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = kTau * static_cast<float>(corner) / kCorners;
        // Points and notches alternate every 36 degrees, the notches at half the radius, starting
        // with a point straight up.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (corner % 2 == 0 ? radius : radius / 2));
    }
    Extrude(outline, radius * 0.4f, paint, pose);
    return *this;
}

Vec3 Clay::OnBall(Vec2 place, float lift) const {
    return Direction(place) * (_ball + lift);
}

Pose Clay::Sticking(Vec2 place, float lift) const {
    // At the front, 90 degrees about x swings y round to +z; at the top no tilt is needed.
    // Outwards here means away from the centre, which on a stretched ball is not quite square to
    // the surface.
    return {.position = OnBall(place, lift), .euler = {90 - place.y, place.x, 0}};
}

Pose Clay::Facing(Vec2 place, float lift) const {
    return {.position = OnBall(place, lift), .euler = {-place.y, place.x, 0}};
}

int Clay::Choose(int close, int near, int far) const {
    return std::array{close, near, far}[static_cast<std::size_t>(_fineness)];
}

}
