#pragma once

#include "query/Decimal.h"
#include "query/Errors.h"

#include <concepts>

namespace Mora::Linq::Detail {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The types that the numeric operations work on.
template <class T>
concept Number = OneOf<T, int, long, long long, float, double, Decimal>;

/// Adds `value` to `total`. Integers and decimals raise the overflow error at their limits.
template <class Total, class Value>
void Accumulate(Total& total, const Value& value) {
    if constexpr (std::integral<Total>) {
        if (__builtin_add_overflow(total, value, &total)) {
            ThrowOverflow();
        }
    } else {
        total += value;
    }
}

}
