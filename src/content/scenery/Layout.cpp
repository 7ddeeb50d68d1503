/*
 * Places many props at once, at even steps along a line or at random free spots in a rectangle.
 * Scattered props, and rows with jitter, go through `Varied` for small differences in turn, size
 * and tint. All draws come from the stage's stream, so the result depends on what was drawn
 * before.
 */
#include "content/scenery/Layout.h"

namespace Scenery {

namespace {

constexpr int kTriesPerProp = 12;
constexpr float kSizeVariety = 0.18f;
constexpr float kRowTurn = 20;
/// Treetops and bushes look best when they just touch.
constexpr float kCrowding = 0.75f;

Spot Varied(RandomStream& chance, Spot spot, float turn) {
    spot.yaw += chance.Range(-turn, turn);
    spot.scale *= 1 + chance.Range(-kSizeVariety, kSizeVariety);
    spot.tint = {chance.Range(0.92f, 1.0f), chance.Range(0.96f, 0.99f), 1};
    return spot;
}

}

int StepsBetween(Vec3 from, Vec3 to, float spacing) {
    return std::max(1, RoundToInt(Distance(from, to) / spacing));
}

void AddRow(Stage& stage, const Row& row) {
    const int steps = StepsBetween(row.from, row.to, row.spacing);
    // Both ends count, so a row of 12 at a spacing of 4 has 3 steps and 4 props. The test for an
    // empty list also keeps the modulo below from dividing by zero.
    for (int step = 0; step <= steps && !row.props.empty(); ++step) {
        const Vec3 stray = OnGround(stage.Chance().InsideUnitCircle()) * row.jitter;
        const Spot spot{Lerp(row.from, row.to, static_cast<float>(step) / steps) + stray, row.yaw, row.scale};
        stage.Place(row.props[step % row.props.size()], row.jitter > 0 ? Varied(stage.Chance(), spot, kRowTurn) : spot);
    }
}

void AddScatter(Stage& stage, const Scatter& scatter) {
    RandomStream& chance = stage.Chance();
    const Rect& area = scatter.area;
    for (int i = 0; i < scatter.count; ++i) {
        const Prop& prop = chance.Pick(scatter.props);
        // The size is settled before the search, because the radius to test depends on it.
        Spot spot = Varied(chance, {.scale = scatter.scale}, scatter.turn);
        const float radius = std::max(prop.footprint.x, prop.footprint.y) * spot.scale * kCrowding;
        // A prop that finds no room in 12 tries is dropped, so a crowded area can't hold up the
        // loop.
        for (int attempt = 0; attempt < kTriesPerProp; ++attempt) {
            spot.position = {chance.Range(area.min.x, area.max.x), scatter.height,
                             chance.Range(area.min.y, area.max.y)};
            if (stage.IsFree(spot.position, radius)) {
                stage.Place(prop, spot);
                break;
            }
        }
    }
}

}
