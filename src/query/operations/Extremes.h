#pragma once

#include "query/detail/Comparison.h"
#include "query/detail/Numbers.h"

namespace Mora::Linq::Detail {

/// Of equal values the earliest wins. Values other than numbers are ordered by the default comparer, and a null counts
/// only in first place. An empty source is reported before a missing selector of numbers, but after any other.
struct Extremes {
    /// The largest element, or selector value. NaN is passed over, unless there is nothing else.
    template <Container S, class Selector = std::identity>
    static auto Max(S&& source, Selector&& selector = {}) {
        return Extreme<Side::Largest>(Open(source), selector);
    }

    /// The smallest element, or selector value. The first NaN ends the search and is the answer.
    template <Container S, class Selector = std::identity>
    static auto Min(S&& source, Selector&& selector = {}) {
        return Extreme<Side::Smallest>(Open(source), selector);
    }

private:
    enum class Side { Smallest, Largest };

    template <Side Wanted, class Reader, class Selector>
    static auto Extreme(Reader reader, Selector& selector) {
        using Value = Selected<Selector, typename Reader::Element>;
        if constexpr (Number<Value>) {
            RequireElements(reader);
        }
        Require(selector, "selector");
        RequireElements(reader);

        if constexpr (std::same_as<Selector, std::identity> && !Number<Value>) {
            // No callable runs, so only the winner needs to be copied.
            std::size_t best = 0;
            for (std::size_t i = 1; i < reader.Size(); ++i) {
                best = Beats<Wanted, Value>(reader.Peek(i), reader.Peek(best)) ? i : best;
            }
            return Value(reader.Peek(best));
        } else {
            const auto valueAt = [&](std::size_t i) -> Value { return std::invoke(selector, reader.Read(i)); };
            Value best = valueAt(0);
            std::size_t i = 1;
            if constexpr (std::floating_point<Value> && Wanted == Side::Largest) {
                for (; std::isnan(best) && i < reader.Size(); ++i) {
                    const Value value = valueAt(i);
                    best = std::isnan(value) ? best : value;
                }
            }
            for (; i < reader.Size() && !EndsSearch<Wanted>(best); ++i) {
                Value value = valueAt(i);
                if (Beats<Wanted>(value, best) || EndsSearch<Wanted>(value)) {
                    best = std::move(value);
                }
            }
            return best;
        }
    }

    template <Side Wanted, class Value>
    static bool Beats(const Value& value, const Value& best) {
        if constexpr (Number<Value>) {
            return Wanted == Side::Largest ? value > best : value < best;
        } else if (IsNull(value)) {
            return false;
        } else {
            const int order = DefaultCompare(value, best);
            return Wanted == Side::Largest ? order > 0 : order < 0;
        }
    }

    template <Side Wanted, class Value>
    static bool EndsSearch([[maybe_unused]] const Value& value) {
        if constexpr (Wanted == Side::Smallest && std::floating_point<Value>) {
            return std::isnan(value);
        } else {
            return false;
        }
    }
};

}
