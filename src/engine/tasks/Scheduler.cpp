/*
 * Moves routines and delayed calls forward, one pass per phase. `Start` runs a routine at once to
 * its first wait, and later passes poll it. Stopping and cancelling only set flags, and entries
 * are removed after a pass's loop, so running code may call back in here.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/App.h"
#include "engine/core/Log.h"

void RoutineTask::Resume() {
    const Wait* wait = nullptr;
    Guarded([&] { wait = _routine.Resume(); });
    if (wait) {
        _waitKind = wait->kind;
        _countdown = Countdown(wait->seconds, wait->base);
    } else {
        Stop();
    }
}

void RoutineTask::Poll(Wait::Kind kind) {
    // `Tick` comes last because it takes time off: while the owner is suspended the countdown
    // stands still.
    if (IsRunning() && kind == _waitKind && !App::Suspends(*_owner) &&
        (kind == Wait::Kind::EndOfFrame || _countdown.Tick())) {
        Resume();
    }
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void Scheduler::StopRoutines(const Object& owner) {
    for (const auto& task : _tasks) {
        if (task->BelongsTo(owner)) {
            task->Stop();
        }
    }
}

void Scheduler::ScheduleCall(const char* name, float seconds, float period, Action action) {
    _calls.push_back(std::make_unique<Call>(Call{name, Countdown(seconds, TimeBase::Game), period, std::move(action)}));
}

void Scheduler::CancelCalls(const Object& owner, std::string_view name) {
    for (const auto& call : _calls) {
        if (call->action.Owner() == owner.Id() && (name.empty() || call->name == name)) {
            call->done = true;
        }
    }
}

void Scheduler::Run(Phase phase) {
    if (phase == Phase::Routines) {
        RunRoutines(Wait::Kind::Time);
        RunCalls();
    } else if (phase == Phase::EndOfFrame) {
        RunRoutines(Wait::Kind::EndOfFrame);
    }
}

void Scheduler::RunRoutines(Wait::Kind kind) {
    // The count is fixed first, so a routine started during the loop is not polled until a later
    // pass.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        _tasks[i]->Poll(kind);
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = _calls.size(); i < count && !App::IsPaused(); ++i) {
        Call& call = *_calls[i];
        if (!call.done && call.countdown.Tick()) {
            // Set before the action runs, so that an action can cancel its own repeats.
            call.done = call.period <= 0;
            // With a period of 0.5, a call 0.02 late has 0.48 left.
            call.countdown.Extend(call.period);
            Guarded(call.action);
        }
    }
    std::erase_if(_calls, [](const auto& call) { return call->done || !call->action; });
}
