/*
 * Rebuilds a draw list's vertices and items, cutting large quads around the opaque upright
 * rectangles drawn after them. A first pass over the quads gathers these blockers. A second copies
 * the rest through unchanged and hands large quads to a recursive cutter, which appends what stays
 * visible as triangles. Items keep their number and order while their vertex ranges move. The
 * quads must come in the order of their items and vertices, because the second pass walks both
 * lists just once.
 */
#include "engine/render/OverdrawTrimmer.h"

namespace {

using Vertex = DrawList::Vertex;
using Quad = DrawList::Quad;

/// In pixels. Hiding less than this is not worth the triangles.
constexpr float kLeastArea = 1500;
constexpr std::size_t kQuadVertices = 6;

Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Rectangles that don't meet have a negative size in `Common`, and two negative sides multiply to
// a positive area, hence the test of the width.
bool IsLarge(const Rect& rect) {
    return rect.Size().x > 0 && rect.Size().x * rect.Size().y >= kLeastArea;
}

Rect Between(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

/// The one alpha that the quad's texture has all over it, if that is 0 or 255.
std::optional<int> EvenAlpha(const Texture* texture, const std::array<Vertex, 4>& corners) {
    if (!texture) {
        return 255;
    }
    const Texture::Middle& middle = texture->GetMiddle();
    const Rect used = Between(corners[0].uv, corners[2].uv), inside = Common(used, middle.uv);
    // A quad that samples beyond the middle gets no answer, so it neither blocks others nor is
    // dropped as invisible.
    return inside.min == used.min && inside.max == used.max ? middle.alpha : std::nullopt;
}

std::array<Vertex, 4> CornersOf(const DrawList& list, const Quad& quad) {
    const auto vertices = list.Vertices().subspan(quad.firstVertex, kQuadVertices);
    return {vertices[0], vertices[1], vertices[2], vertices[5]};
}

}

/// Convex, and of one colour. Upright cuts add at most four corners to a quad's.
struct OverdrawTrimmer::Polygon {
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    // `at` throws on a thirteenth corner instead of writing past the array.
    void Add(const Vertex& corner) { corners.at(count++) = corner; }

    Rect Bounds() const {
        Rect bounds{corners[0].position, corners[0].position};
        for (const Vertex& corner : std::span(corners).first(count)) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
        return bounds;
    }

    /// Removes and returns what lies beyond a line, on the side of it that `sign` gives.
    Polygon CutOff(int axis, float line, float sign) {
        Polygon kept, cut;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float here = (from.position[axis] - line) * sign, there = (to.position[axis] - line) * sign;
            // A corner right on the line goes to both parts. A polygon that merely touches the
            // line thus leaves a scrap of one or two corners, which `AddUnblocked` drops.
            if (here <= 0) {
                kept.Add(from);
            }
            if (here >= 0) {
                cut.Add(from);
            }
            if (here * there < 0) {
                // From 70 to 110 with the line at 100 and a sign of 1, `here` is -30 and `there`
                // 10, so the crossing lies 0.75 of the way along.
                const float share = here / (here - there);
                Vertex crossing{from.position + (to.position - from.position) * share,
                                from.uv + (to.uv - from.uv) * share, from.color};
                // Interpolation may round to just off the line; the exact value lets the pieces on
                // both sides meet.
                crossing.position[axis] = line;
                kept.Add(crossing);
                cut.Add(crossing);
            }
        }
        *this = kept;
        return cut;
    }
};

void OverdrawTrimmer::Trim(const DrawList& list) {
    FindBlockers(list);
    _vertices.clear();
    _items.assign(list.Items().begin(), list.Items().end());
    std::span<const Blocker> ahead = _blockers;
    auto quad = list.Quads().begin();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        DrawList::Item& item = _items[index];
        // The first source vertex not yet copied. It is read before `firstVertex` is overwritten
        // with the place in the new list.
        std::size_t next = item.firstVertex;
        const std::size_t end = next + item.vertexCount;
        const auto copyUpTo = [&](std::size_t vertex) {
            const auto run = list.Vertices().subspan(next, vertex - next);
            _vertices.insert(_vertices.end(), run.begin(), run.end());
        };
        item.firstVertex = _vertices.size();
        for (; quad != list.Quads().end() && quad->item == index; ++quad) {
            const auto corners = CornersOf(list, *quad);
            const Polygon whole{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
            if (!IsLarge(whole.Bounds())) {
                // A small quad stays in the pending run and is copied with its neighbours.
                continue;
            }
            copyUpTo(quad->firstVertex);
            next = quad->firstVertex + kQuadVertices;
            // Drops blockers drawn before this quad, and the quad itself, so that what remains in
            // `ahead` is drawn later.
            while (!ahead.empty() && ahead.back().firstVertex <= quad->firstVertex) {
                ahead = ahead.first(ahead.size() - 1);
            }
            // A quad whose texture is fully transparent here adds nothing, and is left out.
            if (EvenAlpha(item.texture, corners) != 0) {
                AddUnblocked(whole, ahead);
            }
        }
        copyUpTo(end);
        item.vertexCount = _vertices.size() - item.firstVertex;
    }
}

void OverdrawTrimmer::FindBlockers(const DrawList& list) {
    _blockers.clear();
    for (const Quad& quad : list.Quads()) {
        const DrawList::Item& item = list.Items()[quad.item];
        const auto corners = CornersOf(list, quad);
        const bool upright =
            corners[0].position.x == corners[1].position.x && corners[1].position.y == corners[2].position.y;
        const Rect box = Between(corners[0].position, corners[2].position);
        const Rect shown = item.clip ? Common(box, *item.clip) : box;
        // Cuts along the edges of pixels leave no seams.
        const Rect pixels{glm::ceil(shown.min), glm::floor(shown.max)};
        // Size is judged after clipping and rounding inwards: a plate from 10.4 to 90.6 hides only
        // 11 to 90.
        if (upright && IsLarge(pixels) && corners[0].color.a == 255 && EvenAlpha(item.texture, corners) == 255) {
            _blockers.push_back({pixels, quad.firstVertex});
        }
    }
    // Puts the earliest blocker last, where `Trim` can drop it by shortening a span.
    std::ranges::reverse(_blockers);
}

void OverdrawTrimmer::AddUnblocked(Polygon polygon, std::span<const Blocker> blockers) {
    if (polygon.count < 3) {
        return;
    }
    const Rect bounds = polygon.Bounds();
    // The nearest in order first: that is mostly the plate that lies on this one, and hides the most of it.
    for (; !blockers.empty(); blockers = blockers.first(blockers.size() - 1)) {
        const Rect& hidden = blockers.back().pixels;
        if (IsLarge(Common(bounds, hidden))) {
            const auto rest = blockers.first(blockers.size() - 1);
            // Slices off what sticks out on each side and tests each slice against the remaining
            // blockers; what is left in `polygon` is hidden and never added. A 100 by 100 quad
            // with a blocker from 20 to 80 both ways yields two strips of 100 by 20, then two of
            // 20 by 60. The slices don't overlap, so translucent quads aren't blended twice.
            for (const int axis : {1, 0}) {
                AddUnblocked(polygon.CutOff(axis, hidden.min[axis], -1), rest);
                AddUnblocked(polygon.CutOff(axis, hidden.max[axis], 1), rest);
            }
            return;
        }
    }
    // A fan from the first corner, which works because the polygon is convex.
    for (std::size_t i = 2; i < polygon.count; ++i) {
        _vertices.insert(_vertices.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
}
