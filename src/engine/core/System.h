#pragma once

#include "engine/core/Object.h"

#include <memory>

/// The moments of a frame at which systems work, in the order in which they come.
enum class Phase {
    // The start steps of components.
    Input,
    BeforePhysics, ///< begins each physics step, before the components' physics steps
    Physics,       ///< ends each physics step: simulation, then contacts
    // The frame steps of components.
    Navigation,
    Routines, ///< and delayed calls
    Tweens,
    Animation,
    // The late frame steps of components.
    Effects,
    Layout,
    Audio,
    // Drawing.
    EndOfFrame,
    // Destruction, then scene switches.
};

/// The part of an engine module that there is one of per launch. It is created at its first use, by
/// `System::Get<T>()`, and outlives every entity.
class System : public Object {
public:
    template <class T>
    static T& Get() {
        static Instance instance;
        if (!instance.id.IsAlive()) {
            System& created = Adopt(std::make_unique<T>());
            instance = {&created, created.Id()};
        }
        return static_cast<T&>(*instance.system);
    }

private:
    friend class App;

    struct Instance {
        System* system = nullptr;
        ObjectId id;
    };

    /// Hands `system` to the running app. Throws when there is none.
    static System& Adopt(std::unique_ptr<System> system);

    /// Also called while the app is paused; no game time passes then, so there are no physics steps.
    virtual void Run(Phase) {}
};
