#pragma once

#include "query/ParallelQuery.h"
#include "query/Sequence.h"
#include "query/detail/DistinctSequence.h"

namespace Mora::Linq::Detail {

/// The one lazy family: arguments are checked at the call, and the source is read whenever the result is enumerated.
/// The source is anything that `AsSequence` takes, and is held as it says; callables and comparers are copied. An
/// equality comparer here has `Equals(x, y)` and `Hash(x)`.
struct DistinctQueries {
    /// The first element of each key that the projection makes, in source order.
    template <SequenceSource S, std::invocable<const SequenceElement<S>&> Projection>
    static auto Distinct(S&& source, Projection projection) {
        Require(source, "source");
        Require(projection, "projection");
        return DistinctIterator<SequenceElement<S>>(SourceOf(std::forward<S>(source)), std::move(projection), nullptr);
    }

    /// The same with an equality comparer of the keys, which must be present.
    template <SequenceSource S, std::invocable<const SequenceElement<S>&> Projection,
              HashingComparer<Selected<Projection, SequenceElement<S>>> Comparer>
    static auto Distinct(S&& source, Projection projection, Comparer equalityComparer) {
        Require(source, "source");
        Require(projection, "projection");
        Require(equalityComparer, "equalityComparer");
        return DistinctIterator<SequenceElement<S>>(SourceOf(std::forward<S>(source)), std::move(projection),
                                                    std::move(equalityComparer));
    }

    /// The first of each group of equal elements, in source order.
    template <SequenceSource S, HashingComparer<SequenceElement<S>> Comparer = std::nullptr_t>
    static auto Distinct(S&& source, Comparer comparer = nullptr) {
        Require(source, "source");
        return DistinctIterator<SequenceElement<S>>(SourceOf(std::forward<S>(source)), std::identity(),
                                                    std::move(comparer));
    }

    template <class T, HashingComparer<T> Comparer = std::nullptr_t>
    static ParallelQuery<T> Distinct(const ParallelQuery<T>& source, Comparer comparer = nullptr) {
        return source.Distinct(std::move(comparer));
    }

private:
    /// A sequence as it is, and a container as its range sequence, which the distinct sequence walks without a lookup
    /// per element.
    template <class S>
    static auto SourceOf(S&& source) {
        if constexpr (std::same_as<std::remove_cvref_t<S>, Sequence<SequenceElement<S>>>) {
            return Sequence<SequenceElement<S>>(source);
        } else {
            return MakeRangeSequence(std::forward<S>(source));
        }
    }

    template <class T, class Source, class Projection, class Comparer>
    static Sequence<T> DistinctIterator(Source source, Projection projection, Comparer comparer) {
        using Result = DistinctSequence<T, Projection, Comparer, Source>;
        using Query = typename Result::Query;
        auto query = std::make_shared<Query>(Query{std::move(source), std::move(projection), std::move(comparer)});
        return Sequence<T>(std::make_shared<Result>(std::move(query)));
    }
};

}
