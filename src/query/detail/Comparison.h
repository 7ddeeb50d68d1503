#pragma once

#include "query/detail/Containers.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

namespace Mora::Linq::Detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
concept CString = std::same_as<T, const char*> || std::same_as<T, char*>;

/// Whether the value is a null pointer or an optional without a value.
template <class T>
bool IsNull(const T& value) {
    if constexpr (kIsOptional<T>) {
        return !value || IsNull(*value);
    } else {
        return IsMissing(value);
    }
}

/// What a value that is not null is compared and hashed by.
template <class T>
decltype(auto) Content(const T& value) {
    if constexpr (kIsOptional<T>) {
        return Content(*value);
    } else if constexpr (CString<T>) {
        return std::string_view(value);
    } else {
        return value;
    }
}

template <class T>
using ContentOf = std::remove_cvref_t<decltype(Content(std::declval<const T&>()))>;

template <class T>
concept Ordered = requires(const ContentOf<T>& x) { x < x; };

template <class T>
concept Equatable = requires(const ContentOf<T>& x) { x == x; };

template <class T>
concept Hashable = requires(const ContentOf<T>& x) { std::hash<ContentOf<T>>()(x); };

/// The type's own order, with null below everything and NaN below every number.
template <Ordered T>
int DefaultCompare(const T& x, const T& y) {
    if (IsNull(x) || IsNull(y)) {
        return int{IsNull(y)} - int{IsNull(x)};
    }
    const auto& a = Content(x);
    const auto& b = Content(y);
    if constexpr (std::floating_point<ContentOf<T>>) {
        if (std::isunordered(a, b)) {
            return int{std::isnan(b)} - int{std::isnan(a)};
        }
    }
    if (std::less<>()(a, b)) {
        return -1;
    }
    return std::less<>()(b, a) ? 1 : 0;
}

/// Whether `DefaultCompare(x, y)` is negative, for two values that are not null.
template <Ordered T>
bool ContentLess(const T& x, const T& y) {
    const auto& a = Content(x);
    const auto& b = Content(y);
    if constexpr (std::floating_point<ContentOf<T>>) {
        if (std::isunordered(a, b)) {
            return std::isnan(a) && !std::isnan(b);
        }
    }
    return std::less<>()(a, b);
}

/// A type whose default equality is its own `==`, which no callable takes part in.
template <class T>
concept PlainlyEquatable = std::is_integral_v<T> || std::is_enum_v<T>;

/// The type's own equality, with null equal to null alone and NaN to NaN alone.
template <Equatable T>
bool DefaultEquals(const T& x, const T& y) {
    if (IsNull(x) || IsNull(y)) {
        return IsNull(x) == IsNull(y);
    }
    if constexpr (std::floating_point<ContentOf<T>>) {
        return DefaultCompare(x, y) == 0;
    } else {
        return Content(x) == Content(y);
    }
}

template <Hashable T>
std::size_t DefaultHash(const T& value) {
    if (IsNull(value)) {
        return 0;
    }
    if constexpr (std::floating_point<ContentOf<T>>) {
        if (std::isnan(Content(value))) {
            return 0;
        }
    }
    return std::hash<ContentOf<T>>()(Content(value));
}

template <class Comparer>
concept DefaultComparer = std::is_null_pointer_v<std::remove_cvref_t<Comparer>>;

// A comparer such as an empty `std::function` turns out to be missing only at run time. It stands for the default as
// `nullptr` does, and is an error for a type that has no default.

/// Asks a comparer: a callable (x, y), an object with `Compare(x, y)` or a pointer to one.
template <class Comparer, class T>
int CompareWith(Comparer& comparer, const T& x, const T& y) {
    if constexpr (DefaultComparer<Comparer>) {
        return DefaultCompare(x, y);
    } else {
        if constexpr (Ordered<T>) {
            if (IsMissing(comparer)) {
                return DefaultCompare(x, y);
            }
        }
        Require(comparer, "comparer");
        if constexpr (requires { Target(comparer).Compare(x, y); }) {
            return Target(comparer).Compare(x, y);
        } else {
            static_assert(!std::same_as<std::invoke_result_t<Comparer&, const T&, const T&>, bool>,
                          "A comparer answers a negative, zero or positive int, not whether x is less than y");
            return std::invoke(comparer, x, y);
        }
    }
}

/// Asks an equality comparer: a callable (x, y), an object with `Equals(x, y)` or a pointer to one.
template <class Comparer, class T>
bool EqualsWith(Comparer& comparer, const T& x, const T& y) {
    if constexpr (DefaultComparer<Comparer>) {
        return DefaultEquals(x, y);
    } else {
        if constexpr (Equatable<T>) {
            if (IsMissing(comparer)) {
                return DefaultEquals(x, y);
            }
        }
        Require(comparer, "comparer");
        if constexpr (requires { Target(comparer).Equals(x, y); }) {
            return Target(comparer).Equals(x, y);
        } else {
            return std::invoke(comparer, x, y);
        }
    }
}

/// An object with `Equals(x, y)` and `Hash(x)`, a pointer to one, or `nullptr` for the default equality.
template <class Comparer, class T>
concept HashingComparer = DefaultComparer<Comparer> || requires(Comparer& comparer, const T& x) {
    Target(comparer).Equals(x, x);
    Target(comparer).Hash(x);
};

template <class Comparer, class T>
std::size_t HashWith(Comparer& comparer, const T& value) {
    if constexpr (DefaultComparer<Comparer>) {
        return DefaultHash(value);
    } else {
        if constexpr (Hashable<T>) {
            if (IsMissing(comparer)) {
                return DefaultHash(value);
            }
        }
        Require(comparer, "comparer");
        return static_cast<std::size_t>(Target(comparer).Hash(value));
    }
}

/// Reads an element for a comparer. The default one changes no list, so it needs no copy.
template <class Comparer>
decltype(auto) ReadFor(const auto& reader, std::size_t position) {
    if constexpr (DefaultComparer<Comparer>) {
        return reader.Peek(position);
    } else {
        return reader.Read(position);
    }
}

}
