/*
 * Places a sprite's quad in world space, skips it when it is clear or out of view, and queues it
 * as a batch of its own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Entity.h"

void SpriteRenderer::Submit(RenderQueue& queue) const {
    const Mat4 world = GetEntity().DrawMatrix();
    const Vec3 center{world[3]};
    // Half extents, since the quad reaches out from its centre: size 2 at scale 3 reaches 3.
    Vec3 right = world[0] * (_setup.size.x / 2), up = world[1] * (_setup.size.y / 2);
    if (_setup.billboard) {
        // Takes the view's direction but keeps the length that the entity's scale gave.
        right = queue.GetView().right * Length(right);
        up = queue.GetView().up * Length(up);
    }
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (_setup.color.a <= 0 || !queue.Sees({center - reach, center + reach})) {
        return;
    }
    queue.BeginBatch({.texture = _setup.sprite.SceneTexture(),
                      .blend = _setup.blend,
                      .unlit = true,
                      .twoSided = true,
                      .order = _setup.order,
                      .decal = !_setup.billboard,
                      .onTop = _setup.onTop},
                     center);
    queue.AddQuad(center, right, up, _setup.color);
}
