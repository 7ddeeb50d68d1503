/*
 * Chooses, by distance and scale, the one mesh that stands for the entity, and queues it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Geometry.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Entity.h"

void MeshRenderer::SetMesh(MeshPtr mesh, std::vector<Level> farther) {
    _setup.mesh = std::move(mesh);
    _setup.farther = std::move(farther);
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    const Mat4 world = GetEntity().DrawMatrix();
    // By volume, so that squashing and stretching does not flicker between two levels.
    const float scale = _setup.farther.empty() ? 1 : std::cbrt(std::abs(glm::determinant(glm::mat3(world))));
    const float distance = queue.GetView().ApparentDistance(world[3]);
    const Mesh* mesh = _setup.mesh.get();
    // The last level reached wins, so the list must run near to far. With `from` 30, a scale of 2
    // and a reach of 0.5, a level starts at 30.
    for (const Level& level : _setup.farther) {
        if (distance >= level.from * scale * _detailReach) {
            mesh = level.mesh.get();
        }
    }
    if (mesh && LargestScale(world) > 0) {
        queue.AddMesh(*mesh, _setup.material, world);
    }
}
