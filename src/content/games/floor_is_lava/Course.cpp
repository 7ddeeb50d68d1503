/*
 * Builds the obstacle course from the legs in the layout: plazas between them, three lanes of
 * footings in each, bridges, waypoints for the runners, checkpoints and the finish. The bridges
 * start switched off and go to MapController, together with the first waypoints. Waypoints are
 * linked from the finish back to the start, since each needs its successors when it is made. The
 * start's checkpoint is answered along with the map.
 */
#include "content/games/floor_is_lava/Course.h"

#include "content/games/floor_is_lava/CheckPointFlags.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/games/floor_is_lava/PistonModel.h"
#include "content/games/floor_is_lava/Platforms.h"
#include "engine/physics/Collider.h"
#include "foundation/core/TagHelper.h"
#include "minigames/floor_is_lava/CheckPoint.h"
#include "minigames/floor_is_lava/FinishLine.h"
#include "minigames/floor_is_lava/MapController.h"

#include <ranges>

namespace MiniGame::TheFloorIsLava {
namespace {

using Waypoints = std::vector<Ref<MoveDirection>>;

constexpr float kTriggerHeight = 6;
/// How far a bridge reaches over what it rests on.
constexpr float kBridgeOverlap = 0.35f;

// A leg's plaza ends where the leg starts, so it reaches back from LegStart by kPlazaDepth. The
// first leg starts at 0, behind which lies the start's own plaza.
void AddPlazas(Entity& floors) {
    AddSlab(floors, {0, -kStartDepth}, {0, 0}, kPlazaWidth);
    for (int leg = 1; leg < kLegs; ++leg) {
        AddSlab(floors, {0, LegStart(leg) - kPlazaDepth}, {0, LegStart(leg)}, kPlazaWidth);
    }
    AddSlab(floors, {0, kGoalZ}, {0, kGoalZ + kGoalDepth}, kPlazaWidth);
}

// Stones and pistons are round and take half the width as their radius. They are placed by `from`
// alone, but AddBridges reads their `to` as well, so both have to be set.
void AddLane(Entity& floors, const Lane& lane) {
    for (const Footing& footing : lane.footings) {
        switch (footing.kind) {
        case Footing::Kind::Slab: AddSlab(floors, footing.from, footing.to, footing.width); break;
        case Footing::Kind::Stone: AddStone(floors, footing.from, footing.width / 2); break;
        case Footing::Kind::Piston: AddPiston(floors, footing.from, footing.width / 2); break;
        }
    }
}

/// Across each gap of the lane that no piston throws a runner over.
void AddBridges(Entity& bridges, const Lane& lane, float startZ) {
    // A slab of no size on the plaza's edge, so that the gaps at both ends of the lane are handled
    // like those between footings.
    const auto shore = [](float x, float z) { return Footing{Footing::Kind::Slab, {x, z}, {x, z}, 0}; };
    const auto reach = [](const Footing& footing) {
        // How far from a footing's point its bridge begins. A slab's point is already its edge, so
        // the result is -0.35, which is back onto the slab. A stone 2 wide gives 1 - 0.35 = 0.65
        // from its centre.
        return (footing.kind == Footing::Kind::Slab ? 0 : footing.width / 2) - kBridgeOverlap;
    };
    std::vector<Footing> stops = lane.footings;
    // The lane must have at least one footing, since the shores take their x from the first and
    // the last.
    stops.insert(stops.begin(), shore(stops.front().from.x, startZ));
    stops.push_back(shore(stops.back().to.x, startZ + kLegLength));
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Footing& near = stops[i - 1];
        const Footing& far = stops[i];
        // A piston at the far side still gets a bridge to it. Just the gap after a piston is left
        // open.
        if (near.kind != Footing::Kind::Piston) {
            const Vec2 along = Normalized(far.from - near.to);
            AddSupportBridge(bridges, near.to + along * reach(near), far.from - along * reach(far));
        }
    }
}

/// Answers the first of a chain of waypoints that goes on to any of `next`.
Ref<MoveDirection> AddPath(Entity& paths, const std::vector<Vec2>& points, Waypoints next) {
    // Goes from the last point to the first, so each waypoint is made with its successor already
    // known. For points A and B, B gets `next`, then A gets B, and A is answered. Without points
    // the first of `next` is answered, so the two may not both be empty.
    for (const Vec2& point : points | std::views::reverse) {
        next = {paths.AddChild("waypoint", {.position = OnGround(point)}).Add<MoveDirection>(next)};
    }
    return next.front();
}

/// From the finish backwards. Answers the first waypoints.
Waypoints AddWaypoints(Entity& course) {
    Entity& paths = course.AddChild("waypoints");
    Waypoints next;
    for (const float x : {-4.0f, -2.0f, 2.0f, 4.0f}) {
        next.push_back(AddPath(paths, {{x, kFinishZ + 3}}, {}));
    }
    for (const Leg& leg : Legs() | std::views::reverse) {
        // Both paths are built from the old `next` before it is replaced, so either side of one
        // leg leads on to both sides of the following one. The middle lane gets no waypoints.
        next = {AddPath(paths, leg.left.waypoints, next), AddPath(paths, leg.right.waypoints, next)};
    }
    return next;
}

Entity& AddGate(Entity& course, std::string name, float z, float depth) {
    Entity& gate = course.AddChild(std::move(name), {.position = {0, 0, z}});
    // The trigger is as wide as the plaza and reaches from the floor up to 6, so that a runner
    // can't pass beside it or easily jump over it.
    gate.Add<BoxCollider>(
        {.size = {kPlazaWidth, kTriggerHeight, depth}, .center = {0, kTriggerHeight / 2, 0}, .trigger = true});
    return gate;
}

CheckPoint& AddCheckPoints(Entity& course) {
    constexpr float kDepth = 1;
    for (int leg = 1; leg < kLegs; ++leg) {
        Entity& gate = AddGate(course, "checkpoint", PlazaZ(leg), kDepth);
        gate.Add<CheckPoint>();
        AddCheckPointFlags(gate);
    }
    // The start gets a checkpoint too, but no flags, as there is nothing to reach there.
    return AddGate(course, "start", PlazaZ(0), kDepth).Add<CheckPoint>();
}

void AddFinishLine(Entity& course) {
    constexpr float kDepth = 4, kRunOut = 1.3f;
    // The gate is placed by its middle, so half the depth is added to make its near side fall at
    // kFinishZ + 1.3. It ends at kFinishZ + 5.3, and the last waypoints at kFinishZ + 3 lie inside
    // it, which brings the bots through.
    Entity& line = AddGate(course, "finish line", kFinishZ + kRunOut + kDepth / 2, kDepth);
    line.SetTag(TagHelper::FINISH_LINE);
    line.Add<FinishLine>();
}

}

Course AddCourse(Entity& root) {
    Entity& course = root.AddChild("course");
    Entity& floors = course.AddChild("floors");
    Entity& bridges = course.AddChild("bridges");
    bridges.SetActive(false);

    AddPlazas(floors);
    for (int index = 0; const Leg& leg : Legs()) {
        AddLane(floors, leg.left);
        AddLane(floors, leg.middle);
        AddLane(floors, leg.right);
        // Bridges are laid along the middle lane alone. The index has to step once per leg to stay
        // in line with LegStart.
        AddBridges(bridges, leg.middle, LegStart(index++));
    }
    AddFinishLine(course);
    return {course.Add<MapController>({.bridges = bridges, .startTarget = AddWaypoints(course)}),
            AddCheckPoints(course)};
}

}
