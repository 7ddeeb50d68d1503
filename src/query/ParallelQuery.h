#pragma once

#include "query/RangePartitioner.h"
#include "query/Sequence.h"
#include "query/detail/Comparison.h"
#include "query/detail/ParallelFor.h"

#include <unordered_set>

namespace Mora::Linq {

/// A query whose steps run on every processor. Nothing is read until `ToList`, and each call of it runs the query anew.
template <class T>
class ParallelQuery {
public:
    explicit ParallelQuery(Sequence<T> source) : _run([source] { return source.ToList(); }) {
        Detail::Require(source, "source");
    }

    /// The first of each group of equal elements, in source order. Several threads use the comparer at once.
    template <Detail::HashingComparer<T> Comparer = std::nullptr_t>
    ParallelQuery Distinct(Comparer comparer = nullptr) const {
        ParallelQuery result = *this;
        result._run = [run = _run, comparer] { return KeepFirsts(run(), comparer); };
        return result;
    }

    std::vector<T> ToList() const { return _run(); }

private:
    /// Equal elements have equal hashes, so the hashes split the work into shards that need no lock.
    template <class Comparer>
    static std::vector<T> KeepFirsts(std::vector<T> elements, const Comparer& comparer) {
        const std::vector<T>& input = elements;
        std::vector<std::size_t> hashes(input.size());
        Detail::ParallelFor(input.size(), [&](std::size_t i) { hashes[i] = Detail::HashWith(comparer, input[i]); });

        // An odd count also spreads hashes that are multiples of a power of two, as addresses are.
        std::vector<std::vector<std::size_t>> shards(static_cast<std::size_t>(ProcessorCount()) * 2 + 1);
        for (std::size_t i = 0; i < input.size(); ++i) {
            shards[hashes[i] % shards.size()].push_back(i);
        }

        const auto hashAt = [&](std::size_t i) { return hashes[i]; };
        const auto equalAt = [&](std::size_t a, std::size_t b) {
            return Detail::EqualsWith(comparer, input[a], input[b]);
        };
        // Bytes, because threads cannot write neighbouring bits of a `std::vector<bool>`.
        std::vector<char> isFirst(input.size());
        Detail::ParallelFor(shards.size(), [&](std::size_t shard) {
            std::unordered_set<std::size_t, decltype(hashAt), decltype(equalAt)> seen(0, hashAt, equalAt);
            for (const std::size_t i : shards[shard]) {
                isFirst[i] = seen.insert(i).second;
            }
        });

        std::vector<T> firsts;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (isFirst[i]) {
                firsts.push_back(std::move(elements[i]));
            }
        }
        return firsts;
    }

    std::function<std::vector<T>()> _run;
};

/// A parallel query over anything that `AsSequence` takes, held as it says.
template <Detail::SequenceSource S>
ParallelQuery<Detail::SequenceElement<S>> AsParallel(S&& source) {
    return ParallelQuery(AsSequence(std::forward<S>(source)));
}

}
