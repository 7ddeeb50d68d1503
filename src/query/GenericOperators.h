#pragma once

#include "query/detail/Numbers.h"

#include <cstdint>
#include <type_traits>

namespace Mora::Linq {

/// Arithmetic on the 8- to 64-bit integers, float and double. Any other T compiles, and raises `NotSupportedError` at
/// the call.
class GenericOperators final {
public:
    GenericOperators() = delete;

    /// Integers wrap around.
    template <class T>
    static T Add(const T& a, const T& b) {
        if constexpr (!kSupports<T>) {
            Refuse();
        } else if constexpr (std::integral<T>) {
            using Bits = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<Bits>(a) + static_cast<Bits>(b));
        } else {
            return a + b;
        }
    }

    template <class T>
    static bool GreaterThan(const T& a, const T& b) {
        return LessThan(b, a);
    }

    template <class T>
    static bool Equals(const T& a, const T& b) {
        if constexpr (!kSupports<T>) {
            Refuse();
        } else {
            return a == b;
        }
    }

    template <class T>
    static bool LessThan(const T& a, const T& b) {
        if constexpr (!kSupports<T>) {
            Refuse();
        } else {
            return a < b;
        }
    }

    template <class T>
    static double Divide(const T& a, double b) {
        if constexpr (!kSupports<T>) {
            Refuse();
        } else {
            return static_cast<double>(a) / b;
        }
    }

    /// A double is divided as a double and then rounded; an unsigned 64-bit integer becomes a float by way of double.
    template <class T>
    static float DivideFloat(const T& a, float b) {
        if constexpr (!kSupports<T>) {
            Refuse();
        } else if constexpr (std::same_as<T, double>) {
            return static_cast<float>(a / static_cast<double>(b));
        } else if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::uint64_t)) {
            return static_cast<float>(static_cast<double>(a)) / b;
        } else {
            return static_cast<float>(a) / b;
        }
    }

private:
    template <class T>
    static constexpr bool kSupports = Detail::OneOf<T, unsigned char, signed char, unsigned short, short, unsigned, int,
                                                    unsigned long, long, unsigned long long, long long, float, double>;

    [[noreturn]] static void Refuse() { throw NotSupportedError("Nope"); }
};

}
