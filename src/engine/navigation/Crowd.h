#pragma once

#include "engine/navigation/NavAgent.h"

#include <memory>
#include <optional>

class dtCrowd;
class dtNavMesh;

namespace Navigation {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtCrowd* crowd) const;
};
using MeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter>;

/// A built mesh and those who walk on it, each known by a number. Heights are the mesh's, a little above the floor.
class Crowd {
public:
    explicit Crowd(MeshPtr mesh);

    /// The nearest point of the mesh, searched for within `reach` along each axis.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 reach) const;

    /// Nothing when `position` is away from the mesh. Throws when the crowd is full.
    std::optional<int> Add(Vec3 position);
    void Remove(int member);
    void Configure(int member, const NavAgent::Setup& setup);

    /// Plans a path to `destination`, or to as near it as the mesh leads. False when there is none.
    bool SendTo(int member, Vec3 destination);
    /// Drops the path and stands at once.
    void Halt(int member);
    float RemainingDistance(int member);

    Vec3 Position(int member) const;
    Vec3 Velocity(int member) const;
    void SetVelocity(int member, Vec3 velocity);

    void Advance(float seconds);

private:
    MeshPtr _mesh;
    std::unique_ptr<dtCrowd, DetourDeleter> _crowd;
};

}
