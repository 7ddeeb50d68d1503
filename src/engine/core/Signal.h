#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

/// An event with any number of listeners, each dropped with its owner. A component that listens only while it is
/// enabled uses `Component::Listen`.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Subscribe(Listener listener) {
        auto listeners = Without({});
        listeners->push_back(std::move(listener));
        _listeners = std::move(listeners);
    }

    /// `Subscribe(this, [this] { ... })` or `Subscribe(this, &Door::Open)`.
    template <class Owner, class Handler>
    void Subscribe(Owner&& owner, Handler handler) {
        Subscribe(Listener{std::forward<Owner>(owner), std::move(handler)});
    }

    void Unsubscribe(Ref<const Object> owner) { _listeners = Without(owner.Id()); }
    void Clear() { _listeners.reset(); }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, [](const Listener& one) { return bool(one); });
    }

    /// Raises the signal: calls, in the order of subscription, those who listened when the raise began and whose
    /// owner is still there. With no listener it does nothing.
    void operator()(Args... args) const {
        if (const auto snapshot = _listeners) {
            for (const Listener& listener : *snapshot) {
                listener(args...);
            }
        }
    }

private:
    std::shared_ptr<std::vector<Listener>> Without(ObjectId owner) const {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (_listeners) {
            for (const Listener& listener : *_listeners) {
                if (listener && listener.Owner() != owner) {
                    kept->push_back(listener);
                }
            }
        }
        return kept;
    }

    // Replaced, never changed, so that a raise needs no copy.
    std::shared_ptr<const std::vector<Listener>> _listeners;
};
