#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <typeinfo>

/// Where the game finds the outside services, each behind one interface of this folder. The launch installs the
/// implementations before it creates the services object.
///
/// What holds for every service: it answers on the main thread and in a later frame, never inside the call that
/// asked; it keeps working while game time is stopped; and it calls each completion at most once.
class Platform {
public:
    /// `implementation` (a `System`, a lasting component or a test's object) serves for as long as it lives, or until
    /// another one is installed.
    template <class Service, std::derived_from<Service> Implementation>
    static void Install(Implementation& implementation) {
        _slot<Service> = {&implementation, implementation.Id()};
    }

    template <class Service>
    static bool Has() {
        return _slot<Service>.owner.IsAlive();
    }

    /// Throws `std::logic_error` when none is installed.
    template <class Service>
    static Service& Get() {
        if (!Has<Service>()) {
            ThrowMissing(typeid(Service));
        }
        return *_slot<Service>.service;
    }

private:
    template <class Service>
    struct Slot {
        Service* service = nullptr;
        ObjectId owner;
    };

    template <class Service>
    static inline Slot<Service> _slot;

    [[noreturn]] static void ThrowMissing(const std::type_info& service);
};
