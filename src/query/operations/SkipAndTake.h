#pragma once

#include "query/detail/Results.h"

namespace Mora::Linq::Detail {

struct SkipAndTake {
    /// All but the first `count` elements. Any count is accepted.
    template <Container S>
    static auto Skip(S&& source, int count) {
        const auto reader = Open(source);
        return CopyRange(reader, ClampCount(count, reader.Size()), reader.Size());
    }

    /// The first `count` elements. Any count is accepted.
    template <Container S>
    static auto Take(S&& source, int count) {
        const auto reader = Open(source);
        return CopyRange(reader, 0, ClampCount(count, reader.Size()));
    }

    /// The elements from the first one that fails the predicate on.
    template <Container S, PlainPredicateOf<S> Predicate>
    static auto SkipWhile(S&& source, Predicate&& predicate) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        const std::size_t skipped = CountLeading(reader, predicate);
        return CopyRange(reader, std::min(skipped, reader.Size()), reader.Size());
    }

    /// The elements before the first one that fails the predicate, which may be indexed.
    template <Container S, class Predicate>
    static auto TakeWhile(S&& source, Predicate&& predicate) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        if constexpr (ListContainer<S>) {
            std::vector<ElementOf<S>> result;
            for (std::size_t i = 0; i < reader.Size(); ++i) {
                ElementOf<S> element = reader.Read(i);
                if (!CallAt(predicate, element, i)) {
                    break;
                }
                result.push_back(std::move(element));
            }
            return result;
        } else {
            return CopyRange(reader, 0, CountLeading(reader, predicate));
        }
    }

private:
    static std::size_t ClampCount(int count, std::size_t length) {
        return std::min(static_cast<std::size_t>(std::max(count, 0)), length);
    }

    static std::size_t CountLeading(const auto& reader, auto& predicate) {
        std::size_t i = 0;
        while (i < reader.Size() && CallAt(predicate, reader.Read(i), i)) {
            ++i;
        }
        return i;
    }
};

}
