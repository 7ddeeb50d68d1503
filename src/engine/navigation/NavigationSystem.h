#pragma once

#include "engine/core/RefList.h"
#include "engine/core/System.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

/// Moves the enabled agents over the current mesh.
class NavigationSystem final : public System {
public:
    /// Null when no mesh is enabled.
    NavMesh* CurrentMesh();
    /// A point of the mesh, put down on the scenery that the mesh hovers over.
    static Vec3 OnFloor(Vec3 point);

    RefList<NavMesh> meshes;
    RefList<NavAgent> agents;

private:
    void Run(Phase phase) override;
};
