#pragma once

#include "query/detail/Comparison.h"
#include "query/detail/Numbers.h"

#include <algorithm>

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

    /// The extreme of integers, where no callable runs and equal values cannot be told apart: four are kept at once, so
    /// that four comparisons run together.
    template <Side Wanted, class Value, class Reader>
    static Value FourAtOnce(const Reader& reader) {
        const auto better = [](Value a, Value b) { return Wanted == Side::Largest ? std::max(a, b) : std::min(a, b); };
        Value best0 = reader.Peek(0);
        Value best1 = best0;
        Value best2 = best0;
        Value best3 = best0;
        std::size_t i = 1;
        for (; i + 4 <= reader.Size(); i += 4) {
            best0 = better(best0, reader.Peek(i));
            best1 = better(best1, reader.Peek(i + 1));
            best2 = better(best2, reader.Peek(i + 2));
            best3 = better(best3, reader.Peek(i + 3));
        }
        for (; i < reader.Size(); ++i) {
            best0 = better(best0, reader.Peek(i));
        }
        return better(better(best0, best1), better(best2, best3));
    }

    template <Side Wanted, class Reader, class Selector>
    static auto Extreme(Reader reader, Selector& selector) {
        using Value = Selected<Selector, typename Reader::Element>;
        if constexpr (Number<Value>) {
            RequireElements(reader);
        }
        Require(selector, "selector");
        RequireElements(reader);

        if constexpr (std::same_as<Selector, std::identity> && std::is_integral_v<Value>) {
            return FourAtOnce<Wanted, Value>(reader);
        }

        if constexpr (std::same_as<Selector, std::identity> && !Number<Value>) {
            if constexpr (std::is_trivially_copyable_v<Value> && sizeof(Value) <= 2 * sizeof(void*)) {
                // Kept by value, so that no step waits to read the best element again.
                Value best = reader.Peek(0);
                std::size_t i = 1;
                if (IsNull(best)) {
                    // Nothing orders below a null, and the first value that is not null orders above it.
                    if (Wanted == Side::Smallest) {
                        return best;
                    }
                    for (; i < reader.Size() && IsNull(best); ++i) {
                        best = reader.Peek(i);
                    }
                }
                // From here on the best value is not null.
                for (; i < reader.Size(); ++i) {
                    const Value& value = reader.Peek(i);
                    if (!IsNull(value) &&
                        (Wanted == Side::Largest ? ContentLess(best, value) : ContentLess(value, best))) {
                        best = value;
                    }
                }
                return best;
            } else {
                // No callable runs, so only the winner needs to be copied.
                std::size_t best = 0;
                for (std::size_t i = 1; i < reader.Size(); ++i) {
                    if (Beats<Wanted, Value>(reader.Peek(i), reader.Peek(best))) {
                        best = i;
                    }
                }
                return Value(reader.Peek(best));
            }
        } else {
            const auto valueAt = [&](std::size_t i) -> Value { return std::invoke(selector, reader.Read(i)); };
            // Floating types other than the number types are ordered by the default comparer, which calls the
            // selector on every element.
            if constexpr (Number<Value> && std::floating_point<Value> && Wanted == Side::Smallest) {
                return SmallestFloat(reader, valueAt);
            } else {
                Value best = valueAt(0);
                std::size_t i = 1;
                if constexpr (Number<Value> && std::floating_point<Value>) {
                    for (; std::isnan(best) && i < reader.Size(); ++i) {
                        const Value value = valueAt(i);
                        best = std::isnan(value) ? best : value;
                    }
                }
                for (; i < reader.Size(); ++i) {
                    Value value = valueAt(i);
                    if (Beats<Wanted>(value, best)) {
                        best = std::move(value);
                    }
                }
                return best;
            }
        }
    }

    /// The smallest value, unless a NaN comes first, which is then the answer.
    static auto SmallestFloat(const auto& reader, const auto& valueAt) {
        auto best = valueAt(0);
        if (std::isnan(best)) {
            return best;
        }
        for (std::size_t i = 1; i < reader.Size(); ++i) {
            const auto value = valueAt(i);
            // One test for the rare case of a new best or a NaN.
            if (!(value >= best)) [[unlikely]] {
                if (std::isnan(value)) {
                    return value;
                }
                best = value;
            }
        }
        return best;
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
};

}
