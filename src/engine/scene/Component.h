#pragma once

#include "engine/core/Signal.h"
#include "engine/tasks/Routine.h"

#include <string_view>

class Entity;

/// A piece of behaviour or data on an entity, which owns it. The constructor only stores its `Setup`: the entity is
/// not known until `OnAttach`. An exception from a step is logged as a fault and the frame goes on.
class Component : public Object {
public:
    Entity& GetEntity() const { return *_entity; }

    /// A disabled component gets no frame or physics steps, but still gets contacts, and its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs `routine` at once up to its first wait. It is stopped when the entity goes inactive, and is not run
    /// at all when the entity is inactive now.
    RoutineHandle StartRoutine(Routine routine);
    /// The routine now running, if it is one of these, goes on to its next wait.
    void StopRoutines();

    bool RunsWhilePaused() const override;

protected:
    /// When added to its entity, active or not, before the rest of a template is built. For engine components.
    virtual void OnAttach() {}
    /// Once, when the entity is first active, also if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when enabled, before the first frame step or touch.
    virtual void OnStart() {}
    /// Also before destruction.
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. All that is destroyed along with this component is still there.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}

    /// Subscribes until this component is next disabled; call it in `OnEnable`. `handler` is a method of this
    /// component or a lambda.
    template <class... Args, class Handler>
    void Listen(Signal<Args...>& signal, Handler handler) {
        signal.Subscribe(_whileEnabled, Bound(std::move(handler)));
    }

    /// Calls `call` (a method or a lambda) after `seconds` of game time, also when this component is disabled or
    /// inactive by then. `name` is what `CancelCalls` takes, and must be a literal.
    template <class Call>
    void CallLater(const char* name, float seconds, Call call) {
        ScheduleCall(name, seconds, 0, Bound(std::move(call)));
    }
    template <class Call>
    void CallRepeating(const char* name, float firstAfter, float period, Call call) {
        ScheduleCall(name, firstAfter, period, Bound(std::move(call)));
    }
    /// Without a name, all of them.
    void CancelCalls(std::string_view name = {});

private:
    friend class Entity;
    friend class World;

    // Private, so that overrides cannot call them: reaching one of these tells the world to stop calling.
    virtual void OnFrame() { _hasFrameStep = false; }
    /// After animation; for cameras and whatever else follows things.
    virtual void OnLateFrame() { _hasLateFrameStep = false; }
    virtual void OnPhysicsStep() { _hasPhysicsStep = false; }

    template <class Handler>
    Handler Bound(Handler handler) {
        return handler;
    }
    template <class Method, class Self>
    auto Bound(Method Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    void ScheduleCall(const char* name, float seconds, float period, std::function<void()> call);
    /// Runs the creation, enable or disable steps that are due.
    void RunDueSteps();

    Entity* _entity = nullptr;
    Lifetime _whileEnabled;
    bool _enabled = true;
    bool _created = false;
    bool _running = false; ///< between the enable step and the disable step
    bool _started = false;
    bool _hasRoutines = false;
    bool _hasFrameStep = true, _hasLateFrameStep = true, _hasPhysicsStep = true;
};
