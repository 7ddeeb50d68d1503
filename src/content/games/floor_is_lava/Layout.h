#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace MiniGame::TheFloorIsLava {

// The course runs along +z with its floor at height 0: plazas as wide as all lanes, and between each two a leg of
// three lanes. Points are (x, z).
inline constexpr int kLegs = 4;
inline constexpr float kLegLength = 16.4f;
inline constexpr float kPlazaWidth = 10.4f, kPlazaDepth = 4.4f;
inline constexpr float kStartDepth = 6.6f, kGoalDepth = 8.8f;
inline constexpr float kLavaHeight = -0.9f;

constexpr float LegStart(int leg) {
    return leg * (kLegLength + kPlazaDepth);
}
/// The middle of the plaza before that leg.
constexpr float PlazaZ(int leg) {
    return LegStart(leg) - kPlazaDepth / 2;
}
inline constexpr float kGoalZ = LegStart(kLegs) - kPlazaDepth;
inline constexpr float kFinishZ = kGoalZ + 2.2f;

/// Something to set foot on.
struct Footing {
    enum class Kind { Slab, Stone, Piston };

    Kind kind;
    /// The ends of a slab; the centre, twice, of what is round.
    Vec2 from, to;
    float width;

    Vec2 Center() const { return (from + to) / 2.0f; }
};

struct Lane {
    /// In running order.
    std::vector<Footing> footings;
    /// The bots' way along it. They cannot jump, so a lane with gaps has none.
    std::vector<Vec2> waypoints;
};

struct Leg {
    Lane left, middle, right;
};

/// The middle lanes are the short way, for whoever dares to jump.
const std::vector<Leg>& Legs();

}
