#pragma once

#include "engine/render/Material.h"
#include "engine/render/Visual.h"

#include <vector>

/// A ribbon, turned to the camera, along the way that its entity has come. Deactivating it clears it.
class TrailRenderer final : public Visual {
public:
    struct Setup {
        /// How long each stretch lasts, in game time.
        float seconds = 0.3f;
        /// At the entity, and where the trail runs out.
        float width = 0.2f, endWidth = 0;
        Color color, endColor = kClear;
        /// The least distance between the points that it keeps.
        float spacing = 0.1f;
        Blend blend = Blend::Transparent;
        bool emitting = true;
    };

    TrailRenderer() = default;
    explicit TrailRenderer(const Setup& setup) : _setup(setup) {}

    /// Call it after a teleport.
    void Clear() { _points.clear(); }
    /// What is there fades as usual, and is not joined to what comes later.
    void SetEmitting(bool emitting) { _setup.emitting = emitting; }
    bool IsEmitting() const { return _setup.emitting; }
    void SetColors(Color color, Color endColor);
    std::size_t PointCount() const { return _points.size(); }

    void Submit(RenderQueue& queue) const override;

private:
    friend class ParticleSystem;

    struct Point {
        Vec3 position;
        float age = 0;
        bool joined = false; ///< to the point before it
    };

    void OnAttach() override;
    void OnDisable() override { Clear(); }
    void Advance();

    Setup _setup;
    std::vector<Point> _points; ///< oldest first
    bool _wasEmitting = false;
};
