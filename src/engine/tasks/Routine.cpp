/*
 * Drives a chain of nested routines from the innermost outwards, until one of them waits or the
 * outermost ends.
 */
#include "engine/tasks/Routine.h"

#include "engine/tasks/Scheduler.h"

const Wait* Routine::Resume(Handle handle) {
    promise_type& promise = handle.promise();
    for (;;) {
        if (promise.inner) {
            if (const Wait* wait = Resume(promise.inner)) {
                return wait;
            }
            std::exchange(promise.inner, {}).destroy();
        }
        handle.resume();
        if (promise.failure) {
            // The awaiting routines are not resumed, so they cannot catch this.
            std::rethrow_exception(promise.failure);
        }
        if (handle.done()) {
            return nullptr;
        }
        // A newly awaited routine has not begun, so the loop starts it within this call.
        if (!promise.inner) {
            return &promise.wait;
        }
    }
}

bool RoutineHandle::IsRunning() const {
    return _task && _task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_task) {
        _task->Stop();
    }
}
