#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

/// Thrown by the use of an empty `Ref`.
class EmptyRef : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(const std::type_info& refType);
};

/// A handle that owns nothing and reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _id(target.Id()) {}
    Ref(T* target) : _target(target), _id(target ? target->Id() : ObjectId{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// Null when empty. The pointer is good until the end of the frame; keep the `Ref`, not the pointer.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    ObjectId Id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }

    T& operator*() const {
        if (!_id.IsAlive()) {
            EmptyRef::Throw(typeid(Ref));
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    ObjectId _id;
};
