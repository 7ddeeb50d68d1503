#pragma once

#include "engine/core/Callback.h"
#include "engine/core/System.h"
#include "engine/tasks/Countdown.h"
#include "engine/tasks/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

/// A started routine and what it waits for.
class RoutineTask final : public Object {
public:
    RoutineTask(const Object& owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {}

    bool IsRunning() const { return !_stopped && _owner; }
    bool BelongsTo(const Object& owner) const { return _owner.Get() == &owner; }
    void Stop() { _stopped = true; }

    void Resume();
    /// Resumes if the wait is of this kind and has come to its end.
    void Poll(Wait::Kind kind);

private:
    Ref<const Object> _owner;
    Routine _routine;
    Wait::Kind _waitKind = Wait::Kind::Time;
    Countdown _countdown;
    bool _stopped = false;
};

/// Runs routines and named delayed calls. Game code reaches it through `Component`.
class Scheduler final : public System {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopRoutines(const Object& owner);

    /// A positive `period` repeats the call, at most once a frame.
    void ScheduleCall(const char* name, float seconds, float period, Action action);
    void CancelCalls(const Object& owner, std::string_view name);

private:
    struct Call {
        std::string_view name;
        Countdown countdown;
        float period;
        Action action;
        bool done = false;
    };

    void Run(Phase phase) override;
    void RunRoutines(Wait::Kind kind);
    void RunCalls();

    // Held by pointer, and removed only between runs: what is running may add to these lists or stop itself.
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::vector<std::unique_ptr<Call>> _calls;
};
