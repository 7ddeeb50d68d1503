/*
 * Describes the designs as short lists of knots and expands them into the point lists that the
 * rest of the game uses. `Through` does the expanding, `Arc` and `Smile` are shorthands for open
 * curves, and `FindDesign` looks a finished design up by name. Strokes written as plain points
 * skip `Through` and stay straight.
 */
#include "content/games/sugar_honeycomb/Designs.h"

#include <map>

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr bool kCorner = true;
constexpr float kStepLength = 0.3f;

/// A line passes through a corner, and bends towards any other knot.
struct Knot {
    float x, y;
    bool corner = false;

    Vec2 Point() const { return {x, y}; }
};

/// Closed, unless it is given corners for both ends.
Line Through(const std::vector<Knot>& knots) {
    Line line;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Vec2 point = knots[i].Point();
        if (knots[i].corner) {
            line.push_back(point);
            continue;
        }
        // Neighbours wrap around, which closes the line. Corners never look at their neighbours,
        // so a line with a corner at both ends stays open.
        const Knot& before = knots[(i + knots.size() - 1) % knots.size()];
        const Knot& after = knots[(i + 1) % knots.size()];
        // The knot is the control point of a quadratic curve. Between two bends the curves meet
        // halfway, where they share a direction and so join smoothly; next to a corner the curve
        // runs right up to it.
        const Vec2 from = Lerp(point, before.Point(), before.corner ? 1 : 0.5f);
        const Vec2 to = Lerp(point, after.Point(), after.corner ? 1 : 0.5f);
        const int steps = std::max(4, RoundToInt((Distance(from, point) + Distance(point, to)) / kStepLength));
        // The end is left to the next knot, and a corner before has already been added, so no
        // point appears twice. The egg's smile gets the minimum of 4 steps, hence 3 points between
        // its 2 corners.
        for (int step = before.corner ? 1 : 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            line.push_back(Lerp(Lerp(from, point, t), Lerp(point, to, t), t));
        }
    }
    return line;
}

Line Arc(Vec2 from, Vec2 towards, Vec2 to) {
    return Through({{from.x, from.y, kCorner}, {towards.x, towards.y}, {to.x, to.y, kCorner}});
}

Line Smile(Vec2 middle, float width) {
    // The curve goes only halfway to its control point: a smile 0.5 wide aims 0.3 down and dips
    // 0.15.
    return Arc(middle - Vec2{width / 2, 0}, middle - Vec2{0, width * 0.6f}, middle + Vec2{width / 2, 0});
}

// clang-format off
Design Egg() {
    // A curve never leaves the hull of its knots, so knots within `kDesignRadius` keep the outline
    // within it. The order must be anticlockwise, because `CutSpoke` counts only crossings in that
    // direction.
    return {.outline = Through({{0.5f, 1.9f}, {-0.5f, 1.9f}, {-1.3f, 0.7f}, {-1.5f, -0.8f}, {-0.65f, -1.75f},
                                {0.65f, -1.75f}, {1.5f, -0.8f}, {1.3f, 0.7f}}),
            .strokes = {{{-1.05f, -0.85f}, {-0.7f, -0.55f}, {-0.35f, -0.9f}, {0, -0.55f}, {0.35f, -0.9f},
                         {0.7f, -0.55f}, {1.05f, -0.85f}},
                        Smile({0, 0.3f}, 0.5f)},
            .dots = {{-0.45f, 0.65f}, {0.45f, 0.65f}}};
}

Design Heart() {
    return {.outline = Through({{0, 0.85f, kCorner}, {-0.4f, 1.55f}, {-1.4f, 1.5f}, {-1.95f, 0.55f}, {-1.3f, -0.7f},
                                {0, -1.8f, kCorner}, {1.3f, -0.7f}, {1.95f, 0.55f}, {1.4f, 1.5f}, {0.4f, 1.55f}}),
            .strokes = {Smile({0, -0.25f}, 0.6f)},
            .dots = {{-0.6f, 0.2f}, {0.6f, 0.2f}}};
}

Design Moon() {
    // The hollow side passes the middle at about (0.19, 0.11), leaving the origin inside the moon;
    // spokes and cracks are both measured from there.
    return {.outline = Through({{0.85f, 1.75f, kCorner}, {-0.45f, 1.95f}, {-1.55f, 0.75f}, {-1.55f, -0.8f},
                                {-0.4f, -1.85f}, {1.1f, -1.7f}, {1.8f, -0.75f, kCorner}, {0.75f, -0.8f},
                                {0.1f, 0.1f}, {0.2f, 1.1f}}),
            .strokes = {Smile({-0.65f, 0.4f}, 0.5f), Arc({-0.7f, -0.55f}, {-0.4f, -0.95f}, {0, -0.75f})}};
}

Design Leaf() {
    // The four corners in a row give the stalk straight sides, since no points are added between
    // corners.
    return {.outline = Through({{1.35f, 1.5f, kCorner}, {-0.3f, 1.6f}, {-1.55f, 0.4f}, {-1.1f, -0.9f, kCorner},
                                {-1.55f, -1.3f, kCorner}, {-1.25f, -1.6f, kCorner}, {-0.85f, -1.15f, kCorner},
                                {0.45f, -1.6f}, {1.55f, -0.3f}}),
            .strokes = {{{-0.8f, -0.85f}, {0.95f, 1.05f}},
                        {{-0.65f, 0.35f}, {-0.45f, -0.47f}, {0.4f, -0.7f}},
                        {{0, 0.95f}, {0.17f, 0.2f}, {0.92f, 0.03f}}}};
}

Design Fish() {
    // Four groups make 12 pieces instead of the usual 9, and one more hit to free it.
    return {.outline = Through({{-1.95f, 0, kCorner}, {-1.3f, -1.15f}, {0.15f, -1.2f}, {0.95f, -0.3f, kCorner},
                                {1.8f, -0.95f, kCorner}, {1.45f, 0}, {1.8f, 0.95f, kCorner}, {0.95f, 0.3f, kCorner},
                                {0.4f, 0.85f, kCorner}, {0.45f, 1.55f, kCorner}, {-0.2f, 1.55f},
                                {-0.6f, 1.08f, kCorner}, {-1.5f, 0.95f}}),
            .strokes = {Arc({-0.65f, 0.65f}, {-0.25f, 0}, {-0.65f, -0.7f}), Arc({0, 0.4f}, {0.35f, 0}, {0, -0.45f}),
                        Smile({-1.3f, -0.2f}, 0.35f)},
            .dots = {{-1.1f, 0.3f}},
            .groups = 4};
}

Design Crown() {
    // The diamond repeats its first point because only outlines are closed when drawn.
    return {.outline = Through({{0, 1.75f, kCorner}, {-0.7f, 0.3f, kCorner}, {-1.7f, 1.05f, kCorner},
                                {-1.25f, -1.15f, kCorner}, {0, -1.6f}, {1.25f, -1.15f, kCorner},
                                {1.7f, 1.05f, kCorner}, {0.7f, 0.3f, kCorner}}),
            .strokes = {Arc({-1.1f, -0.7f}, {0, -1.1f}, {1.1f, -0.7f}),
                        {{0, 0.4f}, {-0.28f, -0.05f}, {0, -0.5f}, {0.28f, -0.05f}, {0, 0.4f}}},
            .dots = {{-0.85f, -0.2f}, {0.85f, -0.2f}},
            .groups = 4};
}
// clang-format on

}

const Design* FindDesign(std::string_view name) {
    // Built at the first call and never changed, so the pointers handed out stay valid for the
    // rest of the program.
    static const std::map<std::string_view, Design> kDesigns{
        {"egg", Egg()}, {"heart", Heart()}, {"moon", Moon()}, {"leaf", Leaf()}, {"fish", Fish()}, {"crown", Crown()},
    };
    const auto found = kDesigns.find(name);
    return found != kDesigns.end() ? &found->second : nullptr;
}

}
