#pragma once

#include "query/detail/Comparison.h"
#include "query/detail/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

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

    /// The better of the best key so far and the next one, where equal keys cannot be told apart. A NaN as the next key
    /// never wins.
    template <Side Wanted>
    static constexpr auto kBetter =
        [](auto best, auto key) { return Wanted == Side::Largest ? std::max(best, key) : std::min(best, key); };

    /// The best key of the elements from `from` on, where no callable runs: several are kept at once, each starting at
    /// `seed`, so that their comparisons run together.
    template <Side Wanted, class Key, class Reader, class KeyOf>
    static Key SeveralAtOnce(const Reader& reader, std::size_t from, Key seed, const KeyOf& keyOf) {
        constexpr auto better = kBetter<Wanted>;
        if constexpr (std::floating_point<Key> || (sizeof(Key) <= 4 && std::same_as<KeyOf, std::identity>)) {
            // Side by side in memory, so that the compiler compares two or more of them in one instruction. Integers
            // are compared there through masks, which take longer, so eight are kept to keep as many in flight.
            constexpr std::size_t kLanes = std::floating_point<Key> ? 4 : 8;
            std::array<Key, kLanes> best;
            best.fill(seed);
            std::size_t i = from;
            for (; i + kLanes <= reader.Size(); i += kLanes) {
                for (std::size_t lane = 0; lane < kLanes; ++lane) {
                    best[lane] = better(best[lane], keyOf(reader.Peek(i + lane)));
                }
            }
            for (; i < reader.Size(); ++i) {
                best[0] = better(best[0], keyOf(reader.Peek(i)));
            }
            Key result = best[0];
            for (const Key key : best) {
                result = better(result, key);
            }
            return result;
        } else {
            // In four registers: wider integers and integers made from optionals are slower side by side, on targets
            // without a vector instruction for their maximum.
            return InFourLanes(
                from, reader.Size(), seed,
                [&](Key& best, std::size_t i) { best = better(best, keyOf(reader.Peek(i))); }, better);
        }
    }

    /// The largest float or double, where no callable runs. The search is seeded with the first value that is not a
    /// NaN, and a NaN after it never compares greater; when every element is one, the first is the answer. Zeros of
    /// both signs compare equal, so when the answer is a zero the first zero is looked for again.
    template <class Reader>
    static auto LargestFloat(const Reader& reader) {
        using Value = typename Reader::Element;
        std::size_t first = 0;
        while (first < reader.Size() && std::isnan(reader.Peek(first))) {
            ++first;
        }
        if (first == reader.Size()) {
            return Value(reader.Peek(0));
        }
        const Value best = SeveralAtOnce<Side::Largest>(reader, first + 1, reader.Peek(first), std::identity());
        if (best != 0) {
            return best;
        }
        // A zero lies at `first` or after it, and no callable can have changed a list.
        std::size_t zero = first;
        while (reader.Peek(zero) != 0) {
            ++zero;
        }
        return Value(reader.Peek(zero));
    }

    /// The extreme of optional integers, where no callable runs. Nothing orders below an empty element 0, so it is the
    /// smallest at once; the largest is sought from the first present element on, and if none is present, the empty
    /// element 0 is the answer. After that an empty element counts as the lowest integer for `Max` and as the highest
    /// for `Min`, so it never wins against the present value that seeds the four.
    template <Side Wanted, class Reader>
    static auto ExtremeOfOptionals(const Reader& reader) {
        using Value = typename Reader::Element;
        using Integer = typename Value::value_type;
        static constexpr Integer kNeutral =
            Wanted == Side::Largest ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
        std::size_t first = 0;
        if constexpr (Wanted == Side::Largest) {
            while (first < reader.Size() && !reader.Peek(first)) {
                ++first;
            }
            if (first == reader.Size()) {
                return Value(reader.Peek(0));
            }
        }
        const Value& seed = reader.Peek(first);
        if (!seed) {
            return Value(seed);
        }
        return Value(SeveralAtOnce<Wanted>(reader, first + 1, *seed,
                                           [](const Value& element) { return element.value_or(kNeutral); }));
    }

    template <Side Wanted, class Reader, class Selector>
    static auto Extreme(Reader reader, Selector& selector) {
        using Value = Selected<Selector, typename Reader::Element>;
        if constexpr (Number<Value>) {
            RequireElements(reader);
        }
        Require(selector, "selector");
        RequireElements(reader);

        if constexpr (std::same_as<Selector, std::identity>) {
            if constexpr (std::is_integral_v<Value>) {
                return SeveralAtOnce<Wanted>(reader, 1, reader.Peek(0), std::identity());
            } else if constexpr (Number<Value> && std::floating_point<Value> && Wanted == Side::Largest) {
                return LargestFloat(reader);
            } else if constexpr (kIsOptional<Value>) {
                if constexpr (std::is_integral_v<typename Value::value_type>) {
                    return ExtremeOfOptionals<Wanted>(reader);
                }
            }
        }

        // Integers were answered above: a list of bits, which keeps no elements in place to search, among them.
        if constexpr (std::same_as<Selector, std::identity> && !Number<Value> && !std::is_integral_v<Value>) {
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
                const auto beats = [&](const Value& value) {
                    return !IsNull(value) &&
                           (Wanted == Side::Largest ? ContentLess(best, value) : ContentLess(value, best));
                };
                // No callable runs, so a list keeps its count.
                EachWinner(std::span<const Value>(std::data(reader.Elements()), reader.Size()), i, beats,
                           [&](const Value& value) { best = value; });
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
                if constexpr (std::is_trivially_copyable_v<Value> && std::default_initializable<Value>) {
                    // The value found is kept from the one selector call on its element.
                    Value found{};
                    const auto beats = [&](const auto& element) {
                        found = std::invoke(selector, element);
                        return Beats<Wanted>(found, best);
                    };
                    if constexpr (Reader::kIsList) {
                        while (NextWinner(reader, i, beats)) {
                            best = found;
                            ++i;
                        }
                    } else {
                        EachWinner(reader.Elements(), i, beats, [&](const auto&) { best = found; });
                    }
                } else {
                    for (; i < reader.Size(); ++i) {
                        Value value = valueAt(i);
                        if (Beats<Wanted>(value, best)) {
                            best = std::move(value);
                        }
                    }
                }
                return best;
            }
        }
    }

    /// Calls `won` on each element from position `from` on that `beats` the best value so far. The best value changes
    /// only there, so the steps between are the standard search, which takes four positions at once, where a choice at
    /// every element would wait for the one before.
    template <class T, class Test, class Won>
    static void EachWinner(std::span<T> elements, std::size_t from, const Test& beats, const Won& won) {
        // Out of the search's way: it runs a few times in a long run.
        const auto take = [&](const T& element) __attribute__((cold, noinline)) {
            won(element);
        };
        const auto end = elements.end();
        for (auto p = elements.begin() + static_cast<std::ptrdiff_t>(from); (p = std::find_if(p, end, beats)) != end;
             ++p) {
            take(*p);
        }
    }

    /// Moves `i` on to the next position of a list, from `i` on and below the count at each step, whose element `beats`
    /// the best value, and answers whether there is one: `EachWinner` for a list that a callable in `beats` may change.
    template <class Reader, class Test>
    static bool NextWinner(const Reader& reader, std::size_t& i, const Test& beats) {
        return AnyPositionFrom(reader, i, std::numeric_limits<std::size_t>::max(),
                               [&](const auto& element, std::size_t position) {
                                   if (beats(element)) {
                                       i = position;
                                       return true;
                                   }
                                   return false;
                               });
    }

    /// The smallest value, unless a NaN comes first, which is then the answer. The search starts from the first value,
    /// not from the largest finite one, so that values that are all +infinity give +infinity and not a value that is
    /// none of them.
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
