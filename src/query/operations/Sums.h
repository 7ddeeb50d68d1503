#pragma once

#include "query/detail/Containers.h"
#include "query/detail/Numbers.h"

namespace Mora::Linq::Detail {

/// Integer and decimal sums raise the overflow error at the first partial sum that leaves the type. Floats are added
/// as doubles and rounded once.
struct Sums {
    /// The sum of the elements, or of what the selector makes of them; 0 for none.
    template <Container S, class Selector = std::identity>
        requires Number<Selected<Selector, ElementOf<S>>>
    static auto Sum(S&& source, Selector&& selector = {}) {
        return FilterSum(source, Always(), selector);
    }

    /// As `Sum`, over the elements that satisfy the predicate. The selector sees no others.
    template <Container S, PlainPredicateOf<S> Predicate, class Selector = std::identity>
        requires Number<Selected<Selector, ElementOf<S>>>
    static auto FilterSum(S&& source, Predicate&& predicate, Selector&& selector = {}) {
        using N = Selected<Selector, ElementOf<S>>;
        const auto reader = Open(source);
        Require(predicate, "predicate");
        Require(selector, "selector");
        std::conditional_t<std::floating_point<N>, double, N> total{};
        if constexpr (std::integral<N> && std::same_as<std::remove_cvref_t<Selector>, std::identity>) {
            // An element that fails counts as 0, which never overflows and spares a branch that cannot be predicted.
            for (std::size_t i = 0; i < reader.Size(); ++i) {
                const N x = reader.Read(i);
                Accumulate(total, x & -N{static_cast<bool>(std::invoke(predicate, x))});
            }
        } else {
            ForEachMatch(reader, predicate,
                         [&](const auto& element) { Accumulate(total, std::invoke(selector, element)); });
        }
        return static_cast<N>(total);
    }
};

}
