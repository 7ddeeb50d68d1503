/*
 * Wraps one Detour crowd around the mesh it owns. Add puts a member on the mesh and gives the
 * number that the other methods take until Remove. Paths are planned here in one go with the
 * crowd's own mesh query and written straight into the agent's corridor, so that Advance only has
 * to steer along them. Points are first matched to a polygon, since Detour plans from polygon to
 * polygon.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCrowd.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <span>

namespace Navigation {
namespace {

constexpr int kMostMembers = 64;
constexpr float kLargestRadius = 1;
/// Detour keeps fewer than 256 polygons of a path.
constexpr int kLongestPath = 255;
constexpr int kMostCorners = 32;
constexpr float kMemberHeight = 2;
/// In radii: how far a member looks for neighbours, and for short cuts.
constexpr float kNeighbourRange = 6;
constexpr float kShortCutRange = 30;
/// How far from the mesh a point may be and still count as on it.
constexpr Vec3 kReach{1, 2, 1};

struct MeshPoint {
    dtPolyRef polygon = 0; ///< zero when none was found
    Vec3 position;
};

// Searches a box that extends by `reach` to either side of the point. When nothing is in it the
// polygon stays zero, which is what callers must check, not the position.
MeshPoint Locate(const dtCrowd& crowd, Vec3 point, Vec3 reach) {
    MeshPoint found;
    crowd.getNavMeshQuery()->findNearestPoly(&point.x, &reach.x, crowd.getFilter(0), &found.polygon, &found.position.x);
    return found;
}

/// The point nearest to `goal` of all that `agent` can walk to.
MeshPoint NearestReachable(const dtCrowd& crowd, const dtCrowdAgent& agent, Vec3 goal) {
    const dtNavMeshQuery& query = *crowd.getNavMeshQuery();
    // The circle reaches as far beyond the goal as the agent is from it: a goal 5 away gives a
    // range of 10. Detour spreads from the agent's own polygon through linked ones, so what it
    // finds can be walked to.
    const float range = 2 * Distance(glm::make_vec3(agent.npos), goal);
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    query.findPolysAroundCircle(agent.corridor.getFirstPoly(), agent.npos, range, crowd.getFilter(0), polygons.data(),
                                nullptr, nullptr, &count, kLongestPath);
    MeshPoint best;
    for (const dtPolyRef polygon : std::span(polygons).first(static_cast<std::size_t>(count))) {
        Vec3 point;
        query.closestPointOnPoly(polygon, &goal.x, &point.x, nullptr);
        if (best.polygon == 0 || Distance(point, goal) < Distance(best.position, goal)) {
            best = {polygon, point};
        }
    }
    return best;
}

}

void DetourDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void DetourDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// The crowd keeps a pointer to the mesh. `_mesh` is declared before `_crowd`, so the crowd is
// destroyed first.
Crowd::Crowd(MeshPtr mesh) : _mesh(std::move(mesh)), _crowd(dtAllocCrowd()) {
    if (!_crowd || !_crowd->init(kMostMembers, kLargestRadius, _mesh.get())) {
        throw std::bad_alloc();
    }
}

std::optional<Vec3> Crowd::Nearest(Vec3 point, Vec3 reach) const {
    const MeshPoint found = Locate(*_crowd, point, reach);
    return found.polygon != 0 ? std::optional(found.position) : std::nullopt;
}

std::optional<int> Crowd::Add(Vec3 position) {
    const std::optional<Vec3> start = Nearest(position, kReach);
    if (!start) {
        return std::nullopt;
    }
    const dtCrowdAgentParams unconfigured{};
    const int member = _crowd->addAgent(&start->x, &unconfigured);
    if (member < 0) {
        throw std::length_error("Too many agents on one NavMesh");
    }
    return member;
}

void Crowd::Remove(int member) {
    _crowd->removeAgent(member);
}

// Replaces the whole set of parameters. A radius of 0.4 looks for neighbours within 2.4 and for
// short cuts within 12.
void Crowd::Configure(int member, const NavAgent::Setup& setup) {
    dtCrowdAgentParams params{};
    params.radius = setup.radius;
    params.height = kMemberHeight;
    params.maxSpeed = setup.speed;
    params.maxAcceleration = setup.acceleration;
    params.collisionQueryRange = setup.radius * kNeighbourRange;
    params.pathOptimizationRange = setup.radius * kShortCutRange;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    // Avoidance also shies from walls, which the path keeps clear of anyway.
    if (setup.avoidOthers && _crowd->getAgent(member)->nneis > 0) {
        // Neighbours were counted in the last Advance, so avoidance begins one update after
        // somebody comes near.
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    _crowd->updateAgentParameters(member, &params);
}

// The crowd's own planning takes several frames and starts over at each request, so a chaser would never get a path.
bool Crowd::SendTo(int member, Vec3 destination) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    const dtNavMeshQuery& query = *_crowd->getNavMeshQuery();
    std::array<dtPolyRef, kLongestPath> path{};
    int length = 0;
    // Compares with bare success, so a path that Detour marks as partial counts as a failure, and
    // so does an end without a polygon.
    const auto findPath = [&](const MeshPoint& end) {
        return query.findPath(agent.corridor.getFirstPoly(), end.polygon, agent.npos, &end.position.x,
                              _crowd->getFilter(0), path.data(), &length, kLongestPath) == DT_SUCCESS;
    };
    MeshPoint end = Locate(*_crowd, destination, kReach);
    if (!findPath(end)) {
        end = NearestReachable(*_crowd, agent, destination);
        // The result goes unchecked: a path cut short still leads towards the goal, and an empty
        // one is caught below.
        findPath(end);
    }
    if (length == 0) {
        return false;
    }
    // The target moves onto the last polygon of the path, which may lie short of the end. The
    // crowd would plan again by itself if its corridor ended on another polygon than the target's.
    agent.targetRef = path[static_cast<std::size_t>(length) - 1];
    query.closestPointOnPoly(agent.targetRef, &end.position.x, agent.targetPos, nullptr);
    agent.corridor.setCorridor(agent.targetPos, path.data(), length);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    return true;
}

void Crowd::Halt(int member) {
    _crowd->resetMoveTarget(member);
    // If the velocities were left, the member would brake over several updates instead of standing
    // at once.
    std::ranges::fill(_crowd->getEditableAgent(member)->nvel, 0.0f);
    SetVelocity(member, {});
}

float Crowd::RemainingDistance(int member) {
    const dtCrowdAgent& agent = *_crowd->getAgent(member);
    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    _crowd->getNavMeshQuery()->findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                                agent.corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                                kMostCorners);
    // Corner 0 is where the member stands, so the legs start at 1: corners at x 0, 3 and 7 give 3
    // + 4 = 7. One corner or none gives zero, and a way with more than 32 is measured up to the
    // last that fits.
    float distance = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(count); ++i) {
        distance += Length(Flat(corners[i] - corners[i - 1]));
    }
    return distance;
}

Vec3 Crowd::Position(int member) const {
    return glm::make_vec3(_crowd->getAgent(member)->npos);
}

Vec3 Crowd::Velocity(int member) const {
    return glm::make_vec3(_crowd->getAgent(member)->vel);
}

void Crowd::SetVelocity(int member, Vec3 velocity) {
    std::copy_n(glm::value_ptr(velocity), 3, _crowd->getEditableAgent(member)->vel);
}

void Crowd::Advance(float seconds) {
    _crowd->update(seconds, nullptr);
}

}
