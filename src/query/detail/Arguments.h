#pragma once

#include "query/Errors.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>

namespace Mora::Linq::Detail {

/// Has a null state: pointers of every kind and `std::function`, but no lambda.
template <class T>
concept NullableHandle =
    std::is_constructible_v<T, std::nullptr_t> && std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>;

template <class T>
bool IsMissing([[maybe_unused]] const T& argument) {
    if constexpr (NullableHandle<T>) {
        return !static_cast<bool>(argument);
    } else {
        return false;
    }
}

template <class T, std::size_t Extent>
bool IsMissing(const std::span<T, Extent>& span) {
    return span.data() == nullptr && span.empty();
}

template <class T>
void Require(const T& argument, const char* parameterName) {
    if (IsMissing(argument)) {
        ThrowArgumentNull(parameterName);
    }
}

/// A count or a position as the int that callers see.
inline int ToInt(std::size_t value) {
    if (value > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        ThrowOverflow();
    }
    return static_cast<int>(value);
}

/// Calls a callable in its plain form if it has one, and otherwise with the position as well.
template <class Callable, class T>
decltype(auto) CallAt(Callable& callable, const T& element, [[maybe_unused]] std::size_t position) {
    if constexpr (std::is_invocable_v<Callable&, const T&>) {
        return std::invoke(callable, element);
    } else {
        return std::invoke(callable, element, ToInt(position));
    }
}

/// The value that a plain or an indexed selector makes of a T.
template <class Selector, class T>
using Selected = std::decay_t<decltype(CallAt(std::declval<Selector&>(), std::declval<const T&>(), 0))>;

/// The predicate that turns a filtering operation into its unfiltered form.
struct Always {
    bool operator()(const auto&) const { return true; }
};

}
