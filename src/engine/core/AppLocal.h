#pragma once

#include <utility>

/// Changes whenever an `App` is created or destroyed.
inline unsigned appEpoch = 0;

/// A static value that returns to its initial state with every launch of the app, so that a test can launch twice.
/// Static `Ref`s, `Signal`s and `Callback`s need none: they empty with their targets and owners.
template <class T>
class AppLocal {
public:
    AppLocal() = default;
    explicit AppLocal(T initial) : _initial(initial), _value(std::move(initial)) {}

    T& operator*() {
        if (_epoch != appEpoch) {
            _epoch = appEpoch;
            _value = _initial;
        }
        return _value;
    }
    T* operator->() { return &**this; }

private:
    T _initial{};
    T _value{};
    unsigned _epoch = 0;
};
