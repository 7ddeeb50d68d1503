#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <span>
#include <vector>

/// An unpainted shape on its way into a `MeshBuilder`, and the ways of making one.
struct Geometry {
    /// A point of a profile or an outline, with its outward normal. A sharp bend is two of them in one place.
    struct Edge {
        Vec2 point, normal;
    };

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    static Geometry Box(Vec3 size);
    /// `steps` faces to each rounded edge.
    static Geometry RoundedBox(Vec3 size, float radius, int steps);
    static Geometry Revolve(std::span<const Edge> profile, int sides);
    static Geometry Extrude(std::vector<Vec2> outline, float depth);
    static Geometry Polygon(std::vector<Vec2> outline);
    static Geometry Tube(std::vector<Vec3> path, float startRadius, float endRadius, int sides);
    static Geometry Surface(int columns, int rows, const std::function<Vec3(float, float)>& point);

    /// Normals for a line that has the solid on its left.
    static std::vector<Edge> EdgesOf(std::vector<Vec2> line, bool closed);
    /// Adds part of a circle to a profile. The angles are in degrees, up from +x.
    static void AddArc(std::vector<Edge>& profile, Vec2 center, float radius, float from, float to, int steps);

    /// Wound to agree with its corners' normals, and left out when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `columns * rows` vertices, which came row by row.
    void JoinGrid(int columns, int rows);
    /// Keeps normals and winding right under uneven and mirroring scales.
    void Apply(const Mat4& matrix);
    /// Gives each triangle corners of its own, with its own normal.
    void Facet();
};

/// What carries normals where `matrix` carries points, up to their length. It exists for flattening matrices too.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool IsMirroring(const Mat4& matrix);
/// The length of its longest axis.
float LargestScale(const Mat4& matrix);
