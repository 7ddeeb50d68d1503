/*
 * Collects painted shapes into one list of vertices and indices, from which a mesh is made. A
 * shape method picks a number of sides, has Geometry make the shape around its own origin and
 * passes it to Add, which colours it and hands it on to Place. Place moves it by the current style
 * and the given pose and appends it. The style applies to shapes added after it was set, and At
 * limits such changes to one callback.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/Geometry.h"

#include <limits>

namespace {

using Profile = std::vector<Geometry::Edge>;

// Signs are dropped, so a mirroring scale of -1 counts as 1.
float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

int StepsPerQuarter(int sides) {
    // A quarter of the sides, rounded: 6 gives 2 and 9 gives 2. At least one, because AddArc
    // divides by it.
    return std::max(1, (sides + 2) / 4);
}

/// Centres a shape between two points, with its y running from the first to the second.
Mat4 Spanning(Vec3 from, Vec3 to) {
    // The scale stays 1, so the caller has to make the shape as long as the distance between the
    // points.
    return ComposeMatrix((from + to) / 2.0f, LookRotation(to - from) * Euler(90, 0, 0), Vec3{1});
}

Geometry TaperShape(float bottomRadius, float topRadius, float height, int sides) {
    const float y = height / 2;
    // At right angles to the side: radii 3 and 0 with height 4 give (0.8, 0.6).
    const Vec2 slope = Normalized(Vec2{height, bottomRadius - topRadius});
    // A tip with one normal for each side would show as streaks.
    const Vec2 topSlope = topRadius > 0 ? slope : Vec2{0, 1};
    // Runs from the axis at the bottom to the axis at the top. Both rims appear twice, with the
    // cap's normal and the side's, which keeps them sharp. A radius of zero merely leaves empty
    // triangles, and those are dropped.
    const Profile profile{{{0, -y}, {0, -1}},         {{bottomRadius, -y}, {0, -1}}, {{bottomRadius, -y}, slope},
                          {{topRadius, y}, topSlope}, {{topRadius, y}, {0, 1}},      {{0, y}, {0, 1}}};
    return Geometry::Revolve(profile, sides);
}

}

MeshBuilder& MeshBuilder::Detail(float detail) {
    // Multiplies the number of sides after its limits are applied, so it can go beyond them. It
    // has no effect while Sides has fixed a number.
    _style.detail = detail;
    return *this;
}

MeshBuilder& MeshBuilder::Sides(int sides) {
    _style.sides = sides;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    _style.faceted = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::TileTexture(float size) {
    _style.textureTile = size;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Paint& paint, const Pose& pose) {
    return Add(Geometry::Box(size), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, const Paint& paint, const Pose& pose) {
    // SidesFor can return 3, which would leave no steps at all; Geometry divides by them.
    return Add(Geometry::RoundedBox(size, radius, std::max(1, SidesFor(radius, pose) / 4)), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Paint& paint, const Pose& pose) {
    return Ellipsoid(Vec3{radius}, paint, pose);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 radii, const Paint& paint, const Pose& pose) {
    const int sides = SidesFor(Largest(radii), pose);
    Profile profile;
    // A unit sphere, stretched by the scale below, with Apply correcting the normals. A single
    // step would join pole to pole and enclose nothing.
    Geometry::AddArc(profile, {}, 1, -90, 90, std::max(2, sides / 2));
    return Add(Geometry::Revolve(profile, sides), paint, pose.Matrix() * Pose{.scale = radii}.Matrix());
}

MeshBuilder& MeshBuilder::Dome(Vec3 radii, const Paint& paint, const Pose& pose) {
    const int sides = SidesFor(Largest(radii), pose);
    // The flat base, facing down. The arc then starts on the same rim with an outward normal,
    // which makes the edge sharp. The base lies at the pose's origin, not half the height below
    // it.
    Profile profile{{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    Geometry::AddArc(profile, {}, 1, 0, 90, StepsPerQuarter(sides));
    return Add(Geometry::Revolve(profile, sides), paint, pose.Matrix() * Pose{.scale = radii}.Matrix());
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Paint& paint, const Pose& pose) {
    return Taper(radius, radius, height, paint, pose);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Paint& paint, const Pose& pose) {
    return Taper(radius, 0, height, paint, pose);
}

MeshBuilder& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, const Paint& paint,
                                const Pose& pose) {
    const int sides = SidesFor(std::max(bottomRadius, topRadius), pose);
    return Add(TaperShape(bottomRadius, topRadius, height, sides), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const Paint& paint, const Pose& pose) {
    const int sides = SidesFor(radius, pose);
    // The height includes both round ends: height 2 with radius 0.5 leaves shaft at 0.5 and ends
    // at 1 and -1. If the height is too small for the ends, a sphere remains.
    const float shaft = std::max(0.0f, height / 2 - radius);
    Profile profile;
    Geometry::AddArc(profile, {0, -shaft}, radius, -90, 0, StepsPerQuarter(sides));
    // No straight piece is needed: the first arc ends and this one starts with the same outward
    // normal, and joining the two makes the shaft.
    Geometry::AddArc(profile, {0, shaft}, radius, 0, 90, StepsPerQuarter(sides));
    return Add(Geometry::Revolve(profile, sides), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const Paint& paint, const Pose& pose) {
    Profile profile;
    // The full turn ends exactly where it began, which closes the tube. The limit of 12 matters
    // because these steps are multiplied by the sides of the ring.
    Geometry::AddArc(profile, {radius, 0}, tubeRadius, -180, 180, std::min(SidesFor(tubeRadius, pose), 12));
    return Add(Geometry::Revolve(profile, SidesFor(radius + tubeRadius, pose)), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, const Paint& paint, const Pose& pose) {
    // Comes before the search for the widest point, since it throws for fewer than two distinct
    // points and so keeps an empty profile away from it.
    const Profile edges = Geometry::EdgesOf(profile, false);
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    return Add(Geometry::Revolve(edges, SidesFor(radius, pose)), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float depth, const Paint& paint, const Pose& pose) {
    return Add(Geometry::Extrude(outline, depth), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const Paint& paint) {
    return Add(TaperShape(radius, radius, Distance(from, to), SidesFor(radius, {})), paint, Spanning(from, to));
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, const Paint& paint) {
    return Add(Geometry::Box({section.x, Distance(from, to), section.y}), paint, Spanning(from, to));
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float radius, const Paint& paint, const Pose& pose) {
    return Tube(path, radius, radius, paint, pose);
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float startRadius, float endRadius, const Paint& paint,
                               const Pose& pose) {
    const int sides = SidesFor(std::max(startRadius, endRadius), pose);
    return Add(Geometry::Tube(path, startRadius, endRadius, sides), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, const Paint& paint, const Pose& pose) {
    return Surface(
        1, 1,
        [size](float u, float v) {
            return OnGround((Vec2{u, v} - 0.5f) * size);
        },
        paint, pose);
}

MeshBuilder& MeshBuilder::Disc(float radius, const Paint& paint, const Pose& pose) {
    return Ring(0, radius, paint, pose);
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, const Paint& paint, const Pose& pose) {
    // A flat thing is all outline, and its sides are cheap.
    const int sides = SidesFor(outerRadius, pose) * (_style.sides > 0 ? 1 : 2);
    // Both normals point up, so AddTriangle winds the ring to face up although the profile runs
    // inward. With an inner radius of 0 half of the triangles are empty, and a disc is left.
    Geometry shape = Geometry::Revolve(Profile{{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, sides);
    for (Mesh::Vertex& vertex : shape.vertices) {
        // Lays the texture flat across the ring instead of winding it round. Add also uses this v
        // for the colour gradient, as a flat shape has no height.
        vertex.uv = GroundPoint(vertex.position) / (2 * outerRadius) + 0.5f;
    }
    return Add(std::move(shape), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Polygon(const Outline& outline, const Paint& paint, const Pose& pose) {
    return Add(Geometry::Polygon(outline), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Checker(Vec2 size, int columns, int rows, const Paint& even, const Paint& odd,
                                  const Pose& pose) {
    const Vec2 cell = size / Vec2{columns, rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Neighbours work out their shared corners alike, so that no cracks open between them.
            const auto corner = [&](float u, float v) {
                return OnGround((Vec2{column, row} + Vec2{u, v}) * cell - size / 2.0f);
            };
            // Cells share no vertices, so their paints meet in a hard line. Cell (0, 0) gets the
            // even paint.
            Surface(1, 1, corner, (row + column) % 2 == 0 ? even : odd, pose);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint, const Pose& pose) {
    // The same triangle in both windings, so that it shows from either side. Facet then gives the
    // two their own corners and opposite normals, which are still blank here.
    Geometry shape{.vertices = {{a, {}, {0, 0}}, {b, {}, {0, 1}}, {c, {}, {1, 0}}}, .indices = {0, 1, 2, 0, 2, 1}};
    shape.Facet();
    return Add(std::move(shape), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point,
                                  const Paint& paint, const Pose& pose) {
    // At least one cell each way, because Geometry::Surface divides by both.
    return Add(Geometry::Surface(std::max(columns, 1), std::max(rows, 1), point), paint, pose.Matrix());
}

MeshBuilder& MeshBuilder::Append(const MeshPtr& mesh, const Pose& pose, Color tint) {
    Geometry shape{mesh->CopyVertices(), {mesh->Indices().begin(), mesh->Indices().end()}};
    for (Mesh::Vertex& vertex : shape.vertices) {
        vertex.color = vertex.color.ToColor() * tint;
    }
    // Skips Add, which would paint over the mesh's own colours and glow. The current style's
    // facets and texture tiling still apply.
    return Place(std::move(shape), pose.Matrix());
}

MeshBuilder& MeshBuilder::At(const Pose& pose, const std::function<void()>& build) {
    // The whole style is saved, so a Detail or Sides call inside the callback ends with it. Nested
    // poses multiply, which makes an inner one relative to the outer.
    const Style outer = _style;
    _style.place *= pose.Matrix();
    build();
    _style = outer;
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& build) {
    // The callback runs twice, the second time with x negated, so anything else it does also
    // happens twice.
    return At({}, build).At({.scale = {-1, 1, 1}}, build);
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(int index)>& build) {
    for (int index = 0; index < count; ++index) {
        // A count of 4 gives turns of 0, 90, 180 and 270 degrees about the current origin. Shapes
        // have to be placed off that axis to end up in a circle.
        At({.euler = {0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0}}, [&] { build(index); });
    }
    return *this;
}

MeshBuilder& MeshBuilder::Recolor(const std::function<Color(Vec3 position, Color color)>& color) {
    // Reaches what has been added so far, with positions as already placed, not relative to an
    // enclosing At.
    for (Mesh::Vertex& vertex : _vertices) {
        vertex.color = color(vertex.position, vertex.color.ToColor());
    }
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    // Hands over copies, so the builder can go on and build again.
    return std::make_shared<const Mesh>(_vertices, _indices);
}

int MeshBuilder::SidesFor(float radius, const Pose& pose) const {
    if (_style.sides > 0) {
        // A fixed number ignores size and detail, but a solid needs at least three sides.
        return std::max(_style.sides, 3);
    }
    // The gap between a circle and its polygon stays the same when the sides grow with the root of the radius.
    const float size = std::abs(radius) * Largest(pose.scale) * LargestScale(_style.place);
    // Props stop at 16 sides; only what is as large as a hill or an arena goes on from there.
    const float most = std::clamp(8 * std::sqrt(size), 16.0f, 32.0f);
    // With detail 1, size 0.25 gives 10 sides, size 1 is held at 16 and size 9 reaches 24. The
    // upper limit starts to grow above size 4 and ends at 32 for size 16.
    const float sides = std::clamp(20 * std::sqrt(size), 6.0f, most) * _style.detail;
    // Rounded to an even number, so that a sphere's half count comes out whole.
    return std::max(4, 2 * RoundToInt(sides / 2));
}

MeshBuilder& MeshBuilder::Add(Geometry shape, const Paint& paint, const Mat4& place) {
    // Starting with low above high makes the first vertex set both.
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Mesh::Vertex& vertex : shape.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    // Painted before it is placed, so the gradient follows the shape's own height and turns with
    // it. A flat shape takes its gradient from v.
    for (Mesh::Vertex& vertex : shape.vertices) {
        vertex.color =
            Lerp(paint.bottom, paint.top, low < high ? InverseLerp(low, high, vertex.position.y) : vertex.uv.y);
        vertex.glow = paint.glow;
    }
    return Place(std::move(shape), place);
}

MeshBuilder& MeshBuilder::Place(Geometry shape, const Mat4& place) {
    // Comes first: facets take their normals from the final winding, and tiling takes its
    // coordinates from the final positions.
    shape.Apply(_style.place * place);
    if (_style.faceted) {
        shape.Facet();
    }
    if (_style.textureTile > 0) {
        for (Mesh::Vertex& vertex : shape.vertices) {
            // Seen from above in the builder's space, so neighbouring shapes continue one pattern.
            // With a tile of 2, a point at 3 gets 1.5.
            vertex.uv = GroundPoint(vertex.position) / _style.textureTile;
        }
    }
    // Taken before the insertion, since the shape's indices count from its own first vertex.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), shape.vertices.begin(), shape.vertices.end());
    for (const std::uint32_t index : shape.indices) {
        _indices.push_back(first + index);
    }
    return *this;
}
