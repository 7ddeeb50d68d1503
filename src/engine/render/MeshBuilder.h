#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Paint.h"

#include <functional>
#include <vector>

struct Geometry;

/// The modelling kit. Every shape takes its measures, a paint and a pose, and is centred on that pose with its axis
/// along y, unless it says otherwise.
///
///     MeshBuilder mesh;
///     mesh.Cylinder(0.2f, 1, kWood, {.position = {0, 0.5f, 0}})
///         .Ellipsoid({1, 0.8f, 1}, Gradient(kDarkLeaf, kLeaf), {.position = {0, 1.6f, 0}})
///         .Mirrored([&] { mesh.Sphere(0.12f, kApple, {.position = {0.6f, 1.4f, -0.7f}}); });
///     entity.Add<MeshRenderer>({.mesh = mesh.Build()});
///
/// Round shapes get more sides the larger they are: at the default detail a berry has 24 triangles, a head 120 and a
/// treetop 224.
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    /// `detail` multiplies the sides of round shapes: 0.6 suits far things, 2 a close-up.
    explicit MeshBuilder(float detail = 1) { _style.detail = detail; }

    // These hold for the shapes that follow, up to the end of the `At`, `Mirrored` or `Around` that they are in.
    MeshBuilder& Detail(float detail);
    /// Exactly this many sides on round shapes; 0 leaves it to their size again.
    MeshBuilder& Sides(int sides);
    /// Flat faces in place of smooth shading: rocks, gems, ice.
    MeshBuilder& Faceted(bool faceted = true);
    /// Lays the texture on from above, one repeat to `size` units. 0 stretches it over each shape or face again.
    MeshBuilder& TileTexture(float size);

    MeshBuilder& Box(Vec3 size, const Paint& paint, const Pose& pose = {});
    /// 44 triangles with softly shaded bevels; rounder when `radius` is large or the detail high.
    MeshBuilder& RoundedBox(Vec3 size, float radius, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Sphere(float radius, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Ellipsoid(Vec3 radii, const Paint& paint, const Pose& pose = {});
    /// The upper half of an ellipsoid, standing on the pose.
    MeshBuilder& Dome(Vec3 radii, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Cylinder(float radius, float height, const Paint& paint, const Pose& pose = {});
    /// Its tip points up.
    MeshBuilder& Cone(float radius, float height, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Taper(float bottomRadius, float topRadius, float height, const Paint& paint, const Pose& pose = {});
    /// `height` includes the caps.
    MeshBuilder& Capsule(float radius, float height, const Paint& paint, const Pose& pose = {});
    /// Lying flat. `radius` reaches the middle of the tube.
    MeshBuilder& Torus(float radius, float tubeRadius, const Paint& paint, const Pose& pose = {});
    /// Spins (radius, height) points about y. Go up the outside, and on down the inside of a hollow thing; a radius
    /// of 0 closes an end. Bends of more than 50 degrees stay sharp.
    MeshBuilder& Lathe(const Outline& profile, const Paint& paint, const Pose& pose = {});
    /// Any simple polygon in x and y, `depth` thick along z. `.euler = {90, 0, 0}` lays it down, its y along z.
    MeshBuilder& Extrude(const Outline& outline, float depth, const Paint& paint, const Pose& pose = {});

    /// A cylinder between two points.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const Paint& paint);
    /// A box between two points, of that (width, height) across.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, const Paint& paint);
    /// A closed hose through the points; the second form narrows or widens on its way.
    MeshBuilder& Tube(const Points& path, float radius, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Tube(const Points& path, float startRadius, float endRadius, const Paint& paint,
                      const Pose& pose = {});

    // Flat, one-sided and facing up, measured in x and z. `.euler = {-90, 0, 0}` stands them up to face -z.
    MeshBuilder& Quad(Vec2 size, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Disc(float radius, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Ring(float innerRadius, float outerRadius, const Paint& paint, const Pose& pose = {});
    MeshBuilder& Polygon(const Outline& outline, const Paint& paint, const Pose& pose = {});
    /// Squares of two paints in turn.
    MeshBuilder& Checker(Vec2 size, int columns, int rows, const Paint& even, const Paint& odd, const Pose& pose = {});
    /// Seen from both sides: a pennant, a leaf.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint, const Pose& pose = {});
    /// A smooth sheet through `point(u, v)`, each from 0 to 1: hills, cloth. It faces up when u runs along x and v
    /// along z.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point, const Paint& paint,
                         const Pose& pose = {});

    /// A copy of a finished mesh, its colours multiplied by `tint`.
    MeshBuilder& Append(const MeshPtr& mesh, const Pose& pose = {}, Color tint = kWhite);

    /// What `build` adds is placed relative to `pose`.
    MeshBuilder& At(const Pose& pose, const std::function<void()>& build);
    /// What `build` adds appears twice: as written, and mirrored in x.
    MeshBuilder& Mirrored(const std::function<void()>& build);
    /// Calls `build` with each index below `count`, turned evenly about y.
    MeshBuilder& Around(int count, const std::function<void(int index)>& build);
    /// Gives every vertex so far a new colour, from its place in the mesh and its present colour.
    MeshBuilder& Recolor(const std::function<Color(Vec3 position, Color color)>& color);

    std::size_t TriangleCount() const { return _indices.size() / 3; }
    /// The builder keeps its shapes and may go on.
    MeshPtr Build() const;

private:
    struct Style {
        Mat4 place{1};
        float detail = 1;
        int sides = 0;
        bool faceted = false;
        float textureTile = 0;
    };

    /// How many sides a circle of that radius gets, once it is scaled by `pose`.
    int SidesFor(float radius, const Pose& pose) const;
    MeshBuilder& Add(Geometry shape, const Paint& paint, const Mat4& place);
    MeshBuilder& Place(Geometry shape, const Mat4& place);

    Style _style;
    std::vector<Mesh::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};
