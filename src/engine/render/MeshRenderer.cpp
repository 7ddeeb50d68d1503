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
    const float scale = LargestScale(world);
    const float distance = queue.GetView().ApparentDistance(world[3]);
    const Mesh* mesh = _setup.mesh.get();
    for (const Level& level : _setup.farther) {
        if (distance >= level.from * scale) {
            mesh = level.mesh.get();
        }
    }
    if (mesh && scale > 0) {
        queue.AddMesh(*mesh, _setup.material, world);
    }
}
