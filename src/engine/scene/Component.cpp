/*
 * Takes a component through its creation, enable and disable steps, and hands its routines and
 * delayed calls to the scheduler. RunDueSteps compares what has been done with what the flags and
 * the entity now ask for, and runs only the steps that are missing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag is only noted, and RunDueSteps reads it later.
    if (_created) {
        RunDueSteps();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _entity->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_entity->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive entity \"{}\"", _entity->Name());
        return {};
    }
    _hasRoutines = true;
    return System::Get<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    // The flag spares components that never started a routine the call to the scheduler.
    if (std::exchange(_hasRoutines, false)) {
        System::Get<Scheduler>().StopRoutines(*this);
    }
}

bool Component::RunsWhilePaused() const {
    return _entity->RunsWhilePaused();
}

void Component::ScheduleCall(const char* name, float seconds, float period, std::function<void()> call) {
    System::Get<Scheduler>().ScheduleCall(name, seconds, period, {this, std::move(call)});
}

void Component::CancelCalls(std::string_view name) {
    System::Get<Scheduler>().CancelCalls(*this, name);
}

void Component::RunDueSteps() {
    if (!_created && _entity->IsActiveInHierarchy()) {
        // Set before the call, so that SetEnabled inside OnCreate cannot create twice.
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    if (_running == IsActiveAndEnabled()) {
        return;
    }
    // Switched before the steps run, so a nested call sees the new state and does not repeat them.
    _running = !_running;
    if (_running) {
        if (!_started) {
            System::Get<World>().QueueStart(*this);
        }
        Guarded([this] { OnEnable(); });
    } else {
        // Comes before OnDisable, so what Listen subscribed has ended by then.
        _whileEnabled.Renew();
        Guarded([this] { OnDisable(); });
    }
}
