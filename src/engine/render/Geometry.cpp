/*
 * Builds triangle shapes from sizes, outlines, profiles and paths. Most makers lay down rows of
 * vertices with their normals first and then have JoinGrid stitch the rows together, so normals
 * must be right before a triangle is added: they decide its winding. Seams and sharp edges are
 * vertices doubled in one place, and the empty triangles between such doubles are dropped as they
 * come in. Flat outlines are tidied first and then filled by cutting off corners. A finished shape
 * can be transformed as a whole or given flat faces.
 */
#include "engine/render/Geometry.h"

#include <numeric>
#include <stdexcept>

namespace {

// About 50 degrees: the 45 degree turns of an octagon (0.71) are smoothed over, while the 60
// degree turns of a hexagon (0.5) stay sharp.
constexpr float kCosineOfSharpBend = 0.64f;

// Positive when b lies anticlockwise of a. Its size is twice the area of the triangle they span
// with the origin.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Fraction(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Exact at the quarters, so that poles close and seams meet.
Vec2 OnCircle(float degrees) {
    const Vec2 point{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    // In floats the cosine of 90 degrees is not quite zero. Left like that, a pole would be a tiny
    // ring, and AddTriangle, which compares with exactly zero, would keep its slivers.
    return glm::mix(point, Vec2{}, glm::lessThan(glm::abs(point), Vec2{1e-6f}));
}

Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // A vector without length has no direction, and dividing by it would give NaN, so up stands
    // in.
    return length > 0 ? v / length : kUp;
}

template <class Point>
void DropRepeats(std::vector<Point>& points, std::size_t fewest) {
    const auto same = [](Point a, Point b) { return IsZero(a - b); };
    // This compares neighbours only. A last point that equals the first stays, and Tidy removes it
    // for outlines.
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() < fewest) {
        throw std::invalid_argument("A shape has too few distinct points");
    }
}

/// Makes it anticlockwise, with no point twice in a row.
void Tidy(std::vector<Vec2>& outline) {
    DropRepeats(outline, 3);
    if (IsZero(outline.front() - outline.back())) {
        outline.pop_back();
    }
    // The shoelace sum, twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 +
    // 1 + 0 = 2; walked the other way it gives -2 and is reversed. Both Fill and the outward
    // normals of EdgesOf depend on this direction.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
}

/// Fills a tidy outline by clipping ears. `place` carries its points into space.
template <class Place>
void Fill(Geometry& shape, const std::vector<Vec2>& outline, Vec3 normal, Place place) {
    // The bounding box maps the outline to texture coordinates from 0 to 1. It starts at a point
    // of the outline, so that the origin is not drawn in.
    Rect extent{outline[0], outline[0]};
    for (const Vec2& point : outline) {
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    // The shape may hold vertices already, as in Extrude, so the outline's own indices are shifted
    // by this much.
    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
    for (const Vec2& point : outline) {
        shape.vertices.push_back({place(point), normal, (point - extent.min) / glm::max(extent.Size(), 1e-6f)});
    }

    // Indices of the corners not yet cut off. Each cut removes one, so n corners give n - 2
    // triangles: the unit square is cut at corner 0 into 3,0,1 and then at corner 1 into 3,1,2.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::uint32_t i = left[(at + left.size() - 1) % left.size()], j = left[at];
        const std::uint32_t k = left[(at + 1) % left.size()];
        const Vec2 &a = outline[i], &b = outline[j], &c = outline[k];
        const auto intrudes = [&](std::uint32_t other) {
            const Vec2& p = outline[other];
            // Points are compared by place, not by index, so that a second corner lying exactly on
            // one of the three does not block the cut. A point on the triangle's border does block
            // it.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An outline that crosses itself runs out of ears; clipping anyway at least ends.
        if ((Cross(b - a, c - b) > 0 && std::ranges::none_of(left, intrudes)) || misses > left.size()) {
            shape.AddTriangle(first + i, first + j, first + k);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            // Misses count the corners refused in a row. A cut changes its neighbours, so corners
            // that were refused before deserve another try.
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

}

// The cross products of the columns are the inverse transpose times the determinant, without a
// division. A scale of (2, 1, 1) gives (1, 2, 2), which tilts slanted normals away from the
// stretched axis, and (1, 0, 1) gives (0, 1, 0). A negative determinant would turn the normals
// inward, hence the sign.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    return glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} * (IsMirroring(matrix) ? -1.0f : 1.0f);
}

bool IsMirroring(const Mat4& matrix) {
    return glm::determinant(glm::mat3{matrix}) < 0;
}

float LargestScale(const Mat4& matrix) {
    return std::sqrt(std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
}

Geometry Geometry::Box(Vec3 size) {
    Geometry shape;
    for (const Vec3& normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        // Any axis in the plane of the face will do, but it must not be parallel to the normal, or
        // the cross product below would vanish.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = glm::cross(normal, up);
        for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            shape.vertices.push_back({(normal * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv});
        }
        // Must follow directly on the face's four vertices, since JoinGrid takes the last ones.
        // Faces share no vertices, which keeps the edges sharp.
        shape.JoinGrid(2, 2);
    }
    return shape;
}

Geometry Geometry::RoundedBox(Vec3 size, float radius, int steps) {
    // A larger radius would make the core negative and turn the box inside out. At the limit a
    // cube becomes a sphere.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    // Each octant has its own steps + 1 rows and columns, and one more column closes the seam.
    // With 2 steps that is 13 columns and 6 rows.
    const int perCorner = steps + 1, columns = 4 * perCorner + 1, rows = 2 * perCorner;

    // A sphere cut into octants that are pulled apart.
    Geometry shape;
    for (int row = 0; row < rows; ++row) {
        const int half = row / perCorner;
        // Subtracting the half repeats the equator: with 2 steps, rows 2 and 3 both lie at 0
        // degrees, but belong to the lower and the upper octants. The strip between them is the
        // straight wall. The quarters below do the same for the columns.
        const Vec2 latitude = OnCircle(90 * Fraction(row - half, steps) - 90);
        for (int column = 0; column < columns; ++column) {
            const int around = column % (columns - 1), quarter = around / perCorner;
            const Vec2 longitude = OnCircle(90 * Fraction(around - quarter, steps));
            const Vec3 normal{longitude.x * latitude.x, latitude.y, longitude.y * latitude.x};
            const Vec3 octant{quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1};
            const Vec3 position = core * octant + normal * radius;
            shape.vertices.push_back({position, normal, GroundPoint(position / size) + 0.5f});
        }
    }
    shape.JoinGrid(columns, rows);
    // In a pole row the columns of a quarter all fall on one corner of the core. JoinGrid joins
    // rows to each other, not a row to itself, so the flat bottom and top are still open. Two
    // triangles over the four corners close them, and vanish when the core has no width.
    for (const int pole : {0, (rows - 1) * columns}) {
        shape.AddTriangle(pole, pole + perCorner, pole + 2 * perCorner);
        shape.AddTriangle(pole, pole + 2 * perCorner, pole + 3 * perCorner);
    }
    return shape;
}

// A profile point's x is its distance from the axis and its y the height. It takes at least two
// points and one side, since both counts are divided by.
Geometry Geometry::Revolve(std::span<const Edge> profile, int sides) {
    Geometry shape;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto [point, normal] = profile[row];
        for (int side = 0; side <= sides; ++side) {
            // The last side wraps round to the first, so the seam closes exactly while u still
            // runs on to 1.
            const Vec3 out = OnGround(OnCircle(360 * Fraction(side % sides, sides) + 90));
            shape.vertices.push_back({out * point.x + kUp * point.y,
                                      out * normal.x + kUp * normal.y,
                                      {Fraction(side, sides), Fraction(row, profile.size() - 1)}});
        }
    }
    shape.JoinGrid(sides + 1, static_cast<int>(profile.size()));
    return shape;
}

Geometry Geometry::Extrude(std::vector<Vec2> outline, float depth) {
    Tidy(outline);
    Geometry shape;
    // The closed list repeats its first edge at the end, which closes the wall. A square gives two
    // edges per corner and that one, nine in all.
    const std::vector<Edge> edges = EdgesOf(outline, true);
    for (const float side : {-1.0f, 1.0f}) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            shape.vertices.push_back({{edges[i].point, side * depth / 2},
                                      {edges[i].normal, 0},
                                      {Fraction(i, edges.size() - 1), side / 2 + 0.5f}});
        }
    }
    // Has to come before the caps are filled, while the two wall rings are still the last
    // vertices. The caps bring vertices of their own, as their normals differ.
    shape.JoinGrid(static_cast<int>(edges.size()), 2);
    for (const float side : {-1.0f, 1.0f}) {
        Fill(shape, outline, kForward * side, [&](Vec2 point) { return Vec3{point, side * depth / 2}; });
    }
    return shape;
}

Geometry Geometry::Polygon(std::vector<Vec2> outline) {
    Tidy(outline);
    Geometry shape;
    Fill(shape, outline, kUp, OnGround);
    return shape;
}

Geometry Geometry::Tube(std::vector<Vec3> path, float startRadius, float endRadius, int sides) {
    DropRepeats(path, 2);
    const std::size_t last = path.size() - 1;
    Geometry shape;
    Vec3 across;
    for (std::size_t i = 0; i <= last; ++i) {
        // The average of the directions in and out of the point. At either end one of the
        // differences is zero, and the other decides alone.
        const Vec3 along =
            Direction(Normalized(path[std::min(i + 1, last)] - path[i]) + Normalized(path[i] - path[i ? i - 1 : 0]));
        // Carrying the last ring's axis along keeps the tube from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        if (IsZero(across)) {
            // Nothing is left of the carried axis at the first ring, or when the path turns right
            // onto it. Right replaces up on steep paths, where a cross product with up would
            // nearly vanish.
            across = Direction(glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kRight));
        }
        const float v = Fraction(i, last), radius = Lerp(startRadius, endRadius, v);
        const auto addRing = [&](float tip) {
            for (int side = 0; side <= sides; ++side) {
                const Vec2 turn = OnCircle(360 * Fraction(side % sides, sides));
                // A tip ring puts all its vertices on one point, half a radius beyond the end of
                // the path, so the tube closes in a low cone.
                const Vec3 normal = tip != 0 ? along * tip : across * turn.x + glm::cross(along, across) * turn.y;
                const float reach = tip != 0 ? radius / 2 : radius;
                shape.vertices.push_back({path[i] + normal * reach, normal, {Fraction(side, sides), v}});
            }
        };
        if (i == 0) {
            addRing(-1);
        }
        addRing(0);
        if (i == last) {
            addRing(1);
        }
    }
    // The two tips make two rings more than the path has points.
    shape.JoinGrid(sides + 1, static_cast<int>(path.size()) + 2);
    return shape;
}

Geometry Geometry::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    Geometry shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{Fraction(column, columns), Fraction(row, rows)};
            shape.vertices.push_back({point(uv.x, uv.y), {}, uv});
        }
    }
    // Clamping lets border vertices use themselves for the neighbour they lack, so their slope is
    // measured over one cell rather than two.
    const auto at = [&](int column, int row) -> Mesh::Vertex& {
        return shape.vertices[std::clamp(row, 0, rows) * (columns + 1) + std::clamp(column, 0, columns)];
    };
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Needs all positions in place, hence a second pass. The order of the cross product
            // settles which side is the front.
            at(column, row).normal = Direction(glm::cross(at(column, row + 1).position - at(column, row - 1).position,
                                                          at(column + 1, row).position - at(column - 1, row).position));
        }
    }
    shape.JoinGrid(columns + 1, rows + 1);
    return shape;
}

std::vector<Geometry::Edge> Geometry::EdgesOf(std::vector<Vec2> line, bool closed) {
    DropRepeats(line, 2);
    const std::size_t count = line.size();
    const auto outward = [&](std::size_t from) {
        const Vec2 step = line[(from + 1) % count] - line[from % count];
        return Vec2{step.y, -step.x};
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count - 1 steps back without going below zero; outward wraps the result. The ends
        // of an open line have one segment, which serves as both.
        const Vec2 before = outward(closed || i > 0 ? i + count - 1 : i);
        const Vec2 after = closed || i + 1 < count ? outward(i) : before;
        if (glm::dot(Normalized(before), Normalized(after)) < kCosineOfSharpBend) {
            edges.push_back({line[i], Normalized(before)});
            edges.push_back({line[i], Normalized(after)});
        } else {
            // Weighted by length, so that a long side next to a short bevel stays flat.
            edges.push_back({line[i], Normalized(before + after)});
        }
    }
    if (closed) {
        edges.push_back(edges.front());
        return edges;
    }
    // A blunt end on the axis is a pole; only a pointed one keeps its slanted normal.
    for (Edge* end : {&edges.front(), &edges.back()}) {
        // For example, an end normal of (0.5, 0.87) on the axis becomes (0, 1).
        if (end->point.x == 0 && std::abs(end->normal.y) > 0.85f) {
            end->normal = {0, glm::sign(end->normal.y)};
        }
    }
    return edges;
}

void Geometry::AddArc(std::vector<Edge>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Lerp(from, to, Fraction(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // An exact test, which works because doubled vertices have identical positions.
    if (face == Vec3{}) {
        return;
    }
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::JoinGrid(int columns, int rows) {
    // Counts back from the end, so nothing may be added between the grid's vertices and this call.
    // Six new vertices in 3 columns and 2 rows start with triangles 0,3,4 and 0,4,1.
    const std::uint32_t first = static_cast<std::uint32_t>(vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = first + row * columns + column, high = low + columns;
            AddTriangle(low, high, high + 1);
            AddTriangle(low, high + 1, low + 1);
        }
    }
}

void Geometry::Apply(const Mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (Mesh::Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        vertex.normal = Direction(normalMatrix * vertex.normal);
    }
    // Mirroring the positions turns each triangle's winding round while its normals still point
    // outward, so two corners are swapped back.
    if (IsMirroring(matrix)) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

void Geometry::Facet() {
    std::vector<Mesh::Vertex> corners;
    corners.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 origin = vertices[indices[i]].position;
        // Relies on the winding that AddTriangle and Apply leave behind, so this must run after a
        // mirroring transform, not before.
        const Vec3 normal = Direction(
            glm::cross(vertices[indices[i + 1]].position - origin, vertices[indices[i + 2]].position - origin));
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            corners.emplace_back(vertices[indices[corner]]).normal = normal;
        }
    }
    vertices = std::move(corners);
    std::iota(indices.begin(), indices.end(), 0);
}
