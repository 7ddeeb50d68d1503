/*
 * Returns a sorted copy of a list or array, ascending or descending by a selected key, and leaves
 * the order of the source as it was. Both public methods check their input, then choose by
 * container kind: a list is sorted through a comparer that wraps the key selector, an array
 * through a separate key array.
 */
#pragma once

#include "query/Comparers.h"
#include "query/detail/IntroSort.h"
#include "query/detail/Results.h"

namespace Mora::Linq::Detail {

/// The sorts are not stable. Over an array each key is made once; over a list no key is stored, and each comparison
/// makes two.
struct Ordering {
    template <Container S, class KeySelector, class Comparer = std::nullptr_t>
        requires(kKindOf<S> != Kind::Span)
    static auto OrderBy(S&& source, KeySelector&& keySelector, Comparer&& comparer = nullptr) {
        const auto reader = Open(source);
        Require(keySelector, "keySelector");
        if constexpr (ListContainer<S>) {
            return SortedList(reader, LambdaComparer<KeySelector&, Comparer&>(keySelector, comparer));
        } else {
            return SortedArray(reader, keySelector, comparer);
        }
    }

    template <Container S, class KeySelector, class Comparer = std::nullptr_t>
        requires(kKindOf<S> != Kind::Span)
    static auto OrderByDescending(S&& source, KeySelector&& keySelector, Comparer&& comparer = nullptr) {
        const auto reader = Open(source);
        Require(keySelector, "keySelector");
        if constexpr (ListContainer<S>) {
            return SortedList(reader, ReverseLambdaComparer<KeySelector&, Comparer&>(keySelector, comparer));
        } else {
            // Descending order comes from turning the comparer round, not the finished result:
            // keys 1, 3, 2 end as 3, 2, 1.
            return SortedArray(reader, keySelector, ComparerExtensions::Reverse(comparer));
        }
    }

private:
    static auto SortedList(const auto& reader, auto comparer) {
        // Comparisons call the key selector while the sort runs, so the sort works on this copy
        // and not on the caller's list.
        auto result = CopyRange(reader, 0, reader.Size());
        IntroSort(comparer, result.begin()).Sort(result.size());
        return result;
    }

    template <class Reader, class KeySelector>
    static auto SortedArray(const Reader& reader, KeySelector& keySelector, auto&& comparer) {
        typename Array<Selected<KeySelector, typename Reader::Element>>::Builder keyBuilder(reader.Size());
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            keyBuilder.Append(std::invoke(keySelector, reader.Read(i)));
        }
        auto keys = keyBuilder.Finish();
        auto result = CopyRange(reader, 0, reader.Size());
        // Key i belongs to element i, so both ranges must be permuted together: keys 2, 3, 1 over
        // b, c, a give a, b, c.
        IntroSort(comparer, keys.begin(), result.begin()).Sort(result.size());
        return result;
    }
};

}
