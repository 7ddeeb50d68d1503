#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Navigation {
class Crowd;
}

/// Where agents can walk: on and around the solid scenery colliders under its entity, as they stand when it is
/// first used. Agents and `SamplePosition` use the one that was enabled last.
class NavMesh final : public Component {
public:
    struct Setup {
        /// How far the mesh keeps from walls and edges.
        float agentRadius = 0.4f;
        float agentHeight = 1.5f;
        float stepHeight = 0.3f;
        float maxSlope = 45;
        float cellSize = 0.1f;

        friend bool operator==(const Setup&, const Setup&) = default;
    };
    NavMesh();
    explicit NavMesh(const Setup& setup);
    ~NavMesh() override;

    /// The nearest walkable point, if there is one within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

    /// For the navigation system. When there is nothing to walk on, it disables itself and throws.
    Navigation::Crowd& Crowd();

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
    std::unique_ptr<Navigation::Crowd> _crowd;
};
