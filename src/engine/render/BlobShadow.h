#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Visual.h"
#include "engine/scene/Layer.h"

#include <optional>

/// A soft dark spot on the ground under its entity, which shrinks and fades as the entity rises. Its measures grow
/// with the entity's scale.
class BlobShadow final : public Visual {
public:
    struct Setup {
        float radius = 0.6f;
        float opacity = 0.4f;
        /// The height above the ground at which nothing is left of it.
        float fadeHeight = 5;
        /// The world height of the ground. Without one, it lies on the first scenery or kinematic body below.
        std::optional<float> groundHeight;
        LayerMask groundLayers = LayerMask::All();
        /// Lies in the entity's own x-z plane, seeking no ground: for props, and models in the UI.
        bool attached = false;
    };

    BlobShadow() = default;
    explicit BlobShadow(const Setup& setup) : _setup(setup) {}

    void SetGroundHeight(std::optional<float> height) { _setup.groundHeight = height; }

    void Submit(RenderQueue& queue) const override;

private:
    struct Ground {
        Vec3 point, normal;
    };

    std::optional<Ground> FindGround(Vec3 from, float scale) const;

    Setup _setup;
};
