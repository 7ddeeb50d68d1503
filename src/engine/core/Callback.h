#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

template <class Signature>
class Callback;

/// A callable to be called later, with the owner that it depends on: `Action{this, [this] { ... }}` or
/// `Action{this, &Door::Open}`. Once the owner is gone it is empty; calling an empty one does nothing and answers
/// the default value, so a dead `Condition` is false.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    Callback(Ref<const Object> owner, std::function<Result(Args...)> function)
        : _owner(owner.Id()), _function(std::move(function)) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner*, Args...>
    Callback(Owner* owner, Method method) : Callback(owner, std::bind_front(method, owner)) {}

    /// A method that takes nothing is spared the arguments.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 (sizeof...(Args) > 0) && std::is_invocable_v<Method, Owner*>
    Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args...) { return std::invoke(method, owner); }) {}

    explicit operator bool() const { return _owner.IsAlive() && _function; }
    ObjectId Owner() const { return _owner; }

    Result operator()(Args... args) const { return *this ? _function(std::forward<Args>(args)...) : Result(); }

private:
    ObjectId _owner;
    std::function<Result(Args...)> _function;
};

using Action = Callback<void()>;
using Condition = Callback<bool()>;
