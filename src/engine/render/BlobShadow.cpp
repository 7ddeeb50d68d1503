/*
 * Draws a soft quad on the ground below an entity. `Submit` first drops shadows out of view, then
 * asks `FindGround` for a point and normal, and derives size and opacity from the height between
 * them. `FindGround` has three sources, tried in order: the entity itself, a fixed height, and a
 * physics query.
 */
#include "engine/render/BlobShadow.h"

#include "engine/physics/Ground.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Entity.h"

namespace {

constexpr Color kShadowColor = Color::Hex(0x2B1D3A);
/// Clears paint and tiles that lie a little above the collider.
constexpr float kLift = 0.03f;
/// The search starts above the entity, whose feet may be slightly in the ground.
constexpr float kHeadroom = 0.3f;
constexpr float kSizeAtFadeHeight = 0.55f;

}

void BlobShadow::Submit(RenderQueue& queue) const {
    const Mat4 world = GetEntity().DrawMatrix();
    const Vec3 position{world[3]};
    const float scale = Length(world[0]);
    const float radius = _setup.radius * scale, fadeHeight = _setup.fadeHeight * scale;
    // The box reaches down as far as a shadow can fall, so the ground search is spared for those
    // out of view.
    if (scale <= 0 || !queue.Sees({position - Vec3{radius, radius + fadeHeight, radius}, position + radius})) {
        return;
    }
    const std::optional<Ground> ground = FindGround(position, scale);
    // No ground counts as fully faded, so `ground` is set past the check below. At half of
    // `fadeHeight`, `fade` is 0.5, leaving 0.775 of the radius and half the opacity.
    const float fade = ground ? InverseLerp(0, fadeHeight, position.y - ground->point.y) : 1;
    if (fade >= 1) {
        return;
    }
    // Turns the quad's z to the normal. `kForward` is the hint because on level ground `kUp` is
    // the normal itself.
    const Quat lie = LookRotation(ground->normal, kForward);
    const float reach = radius * Lerp(1.0f, kSizeAtFadeHeight, fade);
    queue.BeginBatch({.texture = Sprite::SoftDot().SceneTexture(),
                      .blend = Blend::Transparent,
                      .unlit = true,
                      .twoSided = true,
                      .order = -1,
                      .decal = true},
                     ground->point);
    queue.AddQuad(ground->point + ground->normal * (kLift * scale), lie * kRight * reach, lie * kUp * reach,
                  kShadowColor.WithAlpha(_setup.opacity * (1 - fade)));
}

std::optional<BlobShadow::Ground> BlobShadow::FindGround(Vec3 from, float scale) const {
    if (_setup.attached) {
        // The point is the entity's own position, so the height is 0 and nothing fades.
        return Ground{from, GetEntity().Up()};
    }
    const Vec3 start = from + kUp * (kHeadroom * scale);
    if (const auto height = _setup.groundHeight) {
        return start.y < *height ? std::nullopt : std::optional{Ground{{from.x, *height, from.z}, kUp}};
    }
    // From the raised start, this length ends exactly `fadeHeight` below the entity, where the
    // shadow is gone.
    const auto hit = Physics::PeekGround(start, (kHeadroom + _setup.fadeHeight) * scale, _setup.groundLayers);
    return hit ? std::optional{Ground{hit->point, hit->normal}} : std::nullopt;
}
