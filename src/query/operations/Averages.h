#pragma once

#include "query/detail/Containers.h"
#include "query/detail/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace Mora::Linq::Detail {

struct Averages {
    /// The mean of the elements, or of what the selector makes of them. Integers are summed in 64 bits and give a
    /// double; the other types give their own. An empty source is reported before a missing selector.
    template <Container S, class Selector = std::identity>
        requires Number<Selected<Selector, ElementOf<S>>>
    static auto Average(S&& source, Selector&& selector = {}) {
        using N = Selected<Selector, ElementOf<S>>;
        const auto reader = Open(source);
        RequireElements(reader);
        Require(selector, "selector");

        std::conditional_t<std::integral<N>, std::int64_t, std::conditional_t<std::floating_point<N>, double, N>>
            total{};
        std::size_t i = 0;
        if constexpr (std::integral<N> && sizeof(N) <= sizeof(std::int32_t)) {
            // Fewer than 2^32 values of 32 bits cannot take a 64-bit sum out of range, so they need no test.
            constexpr std::size_t kUnchecked = (std::size_t{1} << 32) - 1;
            if constexpr (std::same_as<Selector, std::identity>) {
                // No callable runs, so four sums kept at once give the same total sooner.
                const std::size_t unchecked = std::min(reader.Size(), kUnchecked);
                total = InFourLanes(
                    0, unchecked, std::int64_t{0},
                    [&](std::int64_t& sum, std::size_t position) { sum += reader.Peek(position); }, std::plus<>());
                i = unchecked;
            }
            for (; i < std::min(reader.Size(), kUnchecked); ++i) {
                total += std::invoke(selector, reader.Read(i));
            }
        }
        for (; i < reader.Size(); ++i) {
            Accumulate(total, std::invoke(selector, reader.Read(i)));
        }
        // The selector may have emptied the list.
        RequireElements(reader);

        if constexpr (std::same_as<N, Decimal>) {
            return total / ToInt(reader.Size());
        } else {
            using Mean = std::conditional_t<std::same_as<N, float>, float, double>;
            return static_cast<Mean>(static_cast<double>(total) / static_cast<double>(reader.Size()));
        }
    }
};

}
