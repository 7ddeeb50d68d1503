/*
 * While game time runs, lets the agents steer, moves their shared crowd once and lets them follow,
 * in this order because the crowd needs their settings before it moves and they need its positions
 * afterwards.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/physics/Physics.h"

NavMesh* NavigationSystem::CurrentMesh() {
    NavMesh* last = nullptr;
    meshes.ForEach([&last](NavMesh& mesh) { last = &mesh; });
    return last;
}

Vec3 NavigationSystem::OnFloor(Vec3 point) {
    // The ray runs from 0.3 above the point to 0.3 below it; without a hit the height stays.
    constexpr float kHeightError = 0.3f;
    const auto floor = Physics::Raycast(point + kUp * kHeightError, -kUp, 2 * kHeightError, {.bodies = false});
    return {point.x, floor ? floor->point.y : point.y, point.z};
}

void NavigationSystem::Run(Phase phase) {
    // No game time passes while the app is paused.
    if (phase != Phase::Navigation || Time::Delta() <= 0) {
        return;
    }
    NavMesh* mesh = CurrentMesh();
    if (!mesh) {
        agents.ForEach([](NavAgent& agent) { agent.ResetPath(); });
        return;
    }
    agents.ForEach([mesh](NavAgent& agent) { agent.Steer(*mesh); });
    mesh->Crowd().Advance(Time::Delta());
    agents.ForEach([](NavAgent& agent) { agent.Follow(); });
}
