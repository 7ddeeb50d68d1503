/*
 * Describes the lanes as plain data for others to build from. Each lane is written relative to the
 * start of its leg, and the side lanes are written for the right, with positive x. Placed moves a
 * lane to its leg and mirrors it for the left, and Legs assembles the table once and then hands
 * out the same one.
 */
#include "content/games/floor_is_lava/Layout.h"

namespace MiniGame::TheFloorIsLava {
namespace {

// A piston throws a runner about 3.2 ahead, and a jump carries the human 3.1.
constexpr float kPadWidth = 1.5f, kPistonWidth = 2.1f, kStoneWidth = 2.6f;

Footing Slab(Vec2 from, Vec2 to, float width) {
    return {Footing::Kind::Slab, from, to, width};
}

Footing Stone(Vec2 at, float width = kStoneWidth) {
    return {Footing::Kind::Stone, at, at, width};
}

Footing Piston(Vec2 at, float width = kPistonWidth) {
    return {Footing::Kind::Piston, at, at, width};
}

/// Pistons, with an island to land on halfway.
Lane Hops() {
    constexpr Vec2 kPad{4.0f, 0.35f}, kFirst{4.3f, 2.75f}, kIslandPad{4.4f, 9.05f}, kSecond{4.3f, 11.45f},
        kThird{3.9f, 14.65f};
    // A throw of 3.2 from the first pad's near edge at z -0.4 lands at 2.8, close to kFirst. From
    // kSecond at 11.45 it reaches kThird at 14.65, and from there 17.85, past the leg's end at
    // 16.4. Moving one piston therefore means checking the next footing. The waypoints pass over
    // the pads and end on the next plaza.
    return {{Piston(kPad, kPadWidth), Piston(kFirst), Slab({4.4f, 4.6f}, {4.4f, 8.7f}, 2.4f),
             Piston(kIslandPad, kPadWidth), Piston(kSecond), Piston(kThird)},
            {{3.9f, -1.3f}, kFirst, {4.4f, 7.2f}, kSecond, kThird, {3.4f, 17.4f}}};
}

/// A winding path that ends in a hop.
Lane Causeway() {
    constexpr float kWidth = 1.8f;
    constexpr Vec2 kStart{3.5f, -0.4f}, kOut{5.4f, 3.6f}, kIn{3.7f, 7.4f}, kEnd{4.4f, 10.7f}, kPad{4.4f, 12.05f},
        kHop{4.0f, 14.45f};
    // The stones are wider than the path, 2.2 against 1.8, and cover the joints where slabs meet
    // at an angle.
    return {{Slab(kStart, kOut, kWidth), Stone(kOut, 2.2f), Slab(kOut, kIn, kWidth), Stone(kIn, 2.2f),
             Slab(kIn, kEnd, kWidth), Stone(kEnd, 2.2f), Piston(kPad, kPadWidth), Piston(kHop)},
            {{3.2f, -1.1f}, kOut, kIn, kEnd, kHop, {3.4f, 17.4f}}};
}

Lane EasyJumps() {
    return {.footings = {Slab({0, 1.4f}, {0, 5.0f}, 2.8f), Slab({0.8f, 6.4f}, {0.8f, 10.0f}, 2.4f),
                         Slab({-0.7f, 11.4f}, {-0.7f, 15.0f}, 2.4f)}};
}

Lane SteppingStones() {
    // Centres are 3.8 apart along z and 1.4 across, about 4.05 in all. Less the width of 2.6, that
    // leaves gaps of 1.45, well within the human's jump.
    return {.footings = {Stone({-0.7f, 2.5f}), Stone({0.7f, 6.3f}), Stone({-0.7f, 10.1f}), Stone({0.7f, 13.9f})}};
}

Lane Zigzag() {
    constexpr float kWidth = 1.8f;
    return {.footings = {Slab({0.9f, 1.3f}, {-0.7f, 5.0f}, kWidth), Slab({-0.8f, 6.4f}, {0.9f, 10.0f}, kWidth),
                         Slab({0.9f, 11.4f}, {-0.7f, 15.1f}, kWidth)}};
}

Lane Leaps() {
    return {.footings = {Stone({0.6f, 2.5f}), Piston({-0.4f, 5.9f}), Piston({0.5f, 9.3f}),
                         Slab({-0.4f, 11.4f}, {-0.4f, 15.1f}, 2.4f)}};
}

Lane Placed(Lane lane, float side, float z) {
    // With side -1 in leg 1, the point (4.3, 2.75) becomes (-4.3, 23.55).
    const auto place = [side, z](Vec2& point) { point = {point.x * side, point.y + z}; };
    for (Footing& footing : lane.footings) {
        place(footing.from);
        place(footing.to);
    }
    std::ranges::for_each(lane.waypoints, place);
    return lane;
}

Leg MakeLeg(int leg, const Lane& left, const Lane& middle, const Lane& right) {
    const float z = LegStart(leg);
    return {Placed(left, -1, z), Placed(middle, 1, z), Placed(right, 1, z)};
}

}

const std::vector<Leg>& Legs() {
    static const std::vector<Leg> kAll{
        MakeLeg(0, Causeway(), EasyJumps(), Hops()),
        MakeLeg(1, Hops(), SteppingStones(), Causeway()),
        MakeLeg(2, Causeway(), Zigzag(), Hops()),
        MakeLeg(3, Hops(), Leaps(), Causeway()),
    };
    return kAll;
}

}
