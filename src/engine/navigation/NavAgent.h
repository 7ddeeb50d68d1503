#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>

class NavMesh;

/// Walks its entity over the `NavMesh`, round obstacles and other agents, once a frame on game time. Setting the
/// transform puts the agent there; away from the mesh it stands still. Disabling it drops its path.
class NavAgent final : public Component {
public:
    struct Setup {
        float speed = 3.5f;
        float acceleration = 8;
        /// Degrees a second.
        float angularSpeed = 120;
        float stoppingDistance = 0;
        float radius = 0.4f;
        /// Whether it turns its entity to face the way it goes.
        bool updateRotation = true;
        /// Whether it swerves round other agents; if not, it only jostles them. Off for one that a player steers.
        bool avoidOthers = true;
    };
    NavAgent();
    explicit NavAgent(const Setup& setup);

    float Speed() const { return _setup.speed; }
    void SetSpeed(float speed) { _setup.speed = speed; }
    void SetAcceleration(float acceleration) { _setup.acceleration = acceleration; }
    void SetAngularSpeed(float degreesPerSecond) { _setup.angularSpeed = degreesPerSecond; }
    void SetStoppingDistance(float distance) { _setup.stoppingDistance = distance; }
    void SetUpdateRotation(bool update) { _setup.updateRotation = update; }

    /// It goes as near as it can get. The path is found in the next navigation phase.
    void SetDestination(Vec3 destination);
    void ResetPath();
    /// From `SetDestination` until it has arrived, can get no closer or the path is reset.
    bool HasPath() const { return _destination.has_value(); }
    bool IsPathPending() const { return _pathPending; }
    /// Along the path; zero without one.
    float RemainingDistance() const { return _remaining; }

    /// A stopped agent keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    /// Exactly zero while it is stopped or has no path.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// The two halves of its frame, around the move of the whole crowd.
    void Steer(NavMesh& mesh);
    void Follow();
    void Join(NavMesh& mesh);
    void Leave();
    void Plan();
    void Move();
    bool IsThere() const;
    bool IsStuck();

    Setup _setup;
    std::optional<Vec3> _destination;
    bool _pathPending = false;
    bool _planned = false; ///< the crowd is leading it to `_destination`
    bool _stopped = false;
    float _remaining = 0;
    Vec3 _velocity;

    Ref<NavMesh> _mesh; ///< empty while it is not in a crowd
    int _member = 0;
    Vec3 _place; ///< where it last left its entity
    Vec3 _progressTowards;
    float _leastRemaining = 0;
    float _stalledFor = 0;
};
