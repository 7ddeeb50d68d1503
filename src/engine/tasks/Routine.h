#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

/// What a routine waits for; made by the functions below. Every wait lasts into a later frame, except that
/// `EndOfFrame` may end in this one, and `Until` does not wait when its condition already holds.
struct Wait {
    enum class Kind { Time, EndOfFrame };

    Kind kind = Kind::Time;
    float seconds = 0;
    TimeBase base = TimeBase::Game;
};

inline Wait NextFrame() {
    return {};
}
/// After drawing.
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.seconds = seconds, .base = TimeBase::Real};
}

class RoutineTask;

/// Work that spans frames, written as a coroutine and run by `Component::StartRoutine`. It may `co_await` a `Wait`
/// or another `Routine`, which then runs as part of it. Take parameters by value.
///
/// g++ 12 miscompiles a `co_await` inside a condition, under `&&`, `||` or `?:`, or with a temporary that owns
/// something. Keep each one a statement of its own; the lint checks. A capturing lambda is never itself a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::exchange(routine._handle, {});
            return {};
        }

        ~promise_type() {
            if (inner) {
                inner.destroy();
            }
        }

        Wait wait;
        Handle inner; ///< the routine that this one awaits, owned
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    /// Runs to the next wait and answers it; null once the routine has ended. Throws what the routine threw.
    const Wait* Resume() { return Resume(_handle); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    static const Wait* Resume(Handle handle);

    Handle _handle;
};

/// Waits until `condition` holds, testing it now and then once a frame. The condition must own nothing (capture
/// `this`, references, `Ref`s and numbers); pass anything else as `std::ref` of a named variable.
template <class Test>
    requires std::is_trivially_copyable_v<Test>
Routine Until(Test condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

/// Names a started routine. Empty, stopped and ended ones ignore `Stop`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : _task(task) {}

    bool IsRunning() const;
    void Stop() const;

private:
    Ref<RoutineTask> _task;
};
