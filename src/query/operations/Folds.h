#pragma once

#include "query/detail/Containers.h"

namespace Mora::Linq::Detail {

/// `func` takes (accumulator, element) and answers the next accumulator.
struct Folds {
    /// Folds from the first element on. An empty source is an error.
    template <Container S, class Func>
    static ElementOf<S> Reduce(S&& source, Func&& func) {
        const auto reader = Open(source);
        Require(func, "func");
        RequireElements(reader);
        ElementOf<S> accumulator = reader.Read(0);
        for (std::size_t i = 1; i < reader.Size(); ++i) {
            Step(accumulator, func, reader.Read(i));
        }
        return accumulator;
    }

    /// Folds from the seed on, and answers the last accumulator or what the result selector makes of it.
    template <Container S, class Accumulator, class Func, class ResultSelector = std::identity>
    static auto Reduce(S&& source, Accumulator seed, Func&& func, ResultSelector&& resultSelector = {}) {
        return FilterReduce(source, Always(), std::move(seed), func, resultSelector);
    }

    /// Folds the elements that satisfy the predicate, which may be indexed. No match gives a value-initialised element.
    template <Container S, class Predicate, class Func>
    static ElementOf<S> FilterReduce(S&& source, Predicate&& predicate, Func&& func) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        Require(func, "func");
        ElementOf<S> accumulator{};
        // The first match is taken as it is, so that the fold over the rest tests nothing but the predicate.
        auto take = [&](const auto& element) { accumulator = element; };
        std::size_t i = 0;
        while (i < reader.Size() && !VisitIfMatch(reader, predicate, i, take)) {
            ++i;
        }
        ForEachMatch(
            reader, predicate, [&](const auto& element) { Step(accumulator, func, element); }, i + 1);
        return accumulator;
    }

    /// The seeded `Reduce` over the elements that satisfy the predicate. A missing `func` is reported before it.
    template <Container S, PlainPredicateOf<S> Predicate, class Accumulator, class Func,
              class ResultSelector = std::identity>
    static auto FilterReduce(S&& source, Predicate&& predicate, Accumulator seed, Func&& func,
                             ResultSelector&& resultSelector = {}) {
        const auto reader = Open(source);
        Require(func, "func");
        Require(predicate, "predicate");
        Require(resultSelector, "resultSelector");
        ForEachMatch(reader, predicate, [&](const auto& element) { Step(seed, func, element); });
        return std::invoke(resultSelector, std::move(seed));
    }

private:
    template <class Accumulator>
    static void Step(Accumulator& accumulator, auto& func, const auto& element) {
        // By way of a new value, because `func` may answer a reference to the accumulator itself.
        Accumulator next = std::invoke(func, std::move(accumulator), element);
        accumulator = std::move(next);
    }
};

}
