/*
 * Ties an entity to a member of the mesh's crowd. Steer runs before the crowd moves: it joins the
 * crowd if need be, plans a path that is due and hands over settings and velocity. Follow runs
 * after the move: it carries the new position to the entity and drops the path on arrival or when
 * progress stalls. `_place` links the two, for an entity found elsewhere was moved by other code
 * and has to join anew.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Entity.h"

namespace {

/// The crowd slows down ever more towards a goal, and would never quite reach it.
constexpr float kLeastStoppingDistance = 0.08f;
/// An agent gives up when it has not come this much closer in this many seconds.
constexpr float kLeastProgress = 0.1f;
constexpr float kPatience = 1;
/// Anything less is rounding.
constexpr float kLeastMove = 1e-4f;

}

NavAgent::NavAgent() : NavAgent(Setup{}) {}

NavAgent::NavAgent(const Setup& setup) : _setup(setup) {}

void NavAgent::OnEnable() {
    System::Get<NavigationSystem>().agents.Add(*this);
}

void NavAgent::OnDisable() {
    System::Get<NavigationSystem>().agents.Remove(*this);
    Leave();
    ResetPath();
}

void NavAgent::SetDestination(Vec3 destination) {
    // A goal that creeps along keeps its progress record, but small moves add up because they are
    // measured from `_progressTowards`: at 0.04 a call, the third one starts afresh. Infinity
    // makes the next check count as progress.
    if (!_destination || Distance(destination, _progressTowards) > kLeastProgress) {
        _progressTowards = destination;
        _leastRemaining = std::numeric_limits<float>::infinity();
    }
    _destination = destination;
    _pathPending = true;
    _planned = false;
}

void NavAgent::ResetPath() {
    _destination.reset();
    _pathPending = false;
    _planned = false;
    _remaining = 0;
    _velocity = {};
}

void NavAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (stopped) {
        _velocity = {};
    }
}

void NavAgent::Steer(NavMesh& mesh) {
    if (_mesh.Get() != &mesh || Length(Flat(GetEntity().Position() - _place)) > kLeastMove) {
        Join(mesh);
    }
    if (!_mesh) {
        ResetPath();
        return;
    }
    if (_destination && !_planned) {
        Plan();
    }
    Navigation::Crowd& crowd = mesh.Crowd();
    crowd.Configure(_member, _setup);
    if (_destination && !_stopped) {
        crowd.SetVelocity(_member, _velocity);
    } else {
        crowd.Halt(_member);
        // Halt has dropped the crowd's path, so the agent must plan again before it can go on.
        _planned = false;
    }
}

void NavAgent::Follow() {
    if (!_mesh) {
        return;
    }
    Move();
    if (!_planned) {
        _velocity = {};
        return;
    }
    _velocity = _mesh->Crowd().Velocity(_member);
    _remaining = _mesh->Crowd().RemainingDistance(_member);
    if (IsThere() || IsStuck()) {
        ResetPath();
    }
}

void NavAgent::Join(NavMesh& mesh) {
    Leave();
    _place = GetEntity().Position();
    if (const std::optional<int> member = mesh.Crowd().Add(_place)) {
        _mesh = mesh;
        _member = *member;
    }
}

void NavAgent::Leave() {
    if (_mesh) {
        _mesh->Crowd().Remove(_member);
    }
    _mesh = nullptr;
    _planned = false;
}

void NavAgent::Plan() {
    _pathPending = false;
    _planned = _mesh->Crowd().SendTo(_member, *_destination);
    _remaining = _mesh->Crowd().RemainingDistance(_member);
    // A goal that is already close enough ends here, before the agent moves.
    if (!_planned || IsThere()) {
        ResetPath();
    }
}

void NavAgent::Move() {
    Entity& entity = GetEntity();
    const Vec3 position = _mesh->Crowd().Position(_member);
    const Vec3 step = Flat(position - _place);
    // `_place` stays as it was, so tiny steps add up until they count.
    if (Length(step) <= kLeastMove) {
        return;
    }
    entity.SetPosition(NavigationSystem::OnFloor(position));
    _place = entity.Position();
    if (_setup.updateRotation && _planned) {
        // 120 degrees a second over a frame of 1/60 second allows 2 degrees.
        const float most = _setup.angularSpeed * Time::Delta();
        const float turn = std::clamp(SignedAngle(Flat(entity.Forward()), step, kUp), -most, most);
        entity.SetRotation(AngleAxis(turn, kUp) * entity.Rotation());
    }
}

bool NavAgent::IsThere() const {
    return _remaining <= std::max(_setup.stoppingDistance, kLeastStoppingDistance);
}

// Only a gain of more than 0.1 on the best distance so far restarts the clock. With the default
// setup patience lasts 1 + 3.5 / 8 = 1.4375 seconds.
bool NavAgent::IsStuck() {
    if (_remaining < _leastRemaining - kLeastProgress) {
        _leastRemaining = _remaining;
        _stalledFor = 0;
    }
    _stalledFor += Time::Delta();
    // Turning round takes a while of its own.
    return _stalledFor > kPatience + _setup.speed / _setup.acceleration;
}
