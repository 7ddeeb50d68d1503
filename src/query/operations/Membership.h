#pragma once

#include "query/detail/Comparison.h"

#include <algorithm>
#include <limits>

namespace Mora::Linq::Detail {

/// Each test stops at the first element that decides it.
struct Membership {
    template <Container S>
    static bool Any(S&& source) {
        return Open(source).Size() > 0;
    }

    template <Container S, class Predicate>
    static bool Any(S&& source, Predicate&& predicate) {
        return AnyAnswers<true>(Open(source), predicate);
    }

    /// Whether no element fails the predicate.
    template <Container S, class Predicate>
    static bool AllF(S&& source, Predicate&& predicate) {
        return !AnyAnswers<false>(Open(source), predicate);
    }

    /// Whether the equality comparer, asked about (element, value), finds some element equal.
    template <Container S, class Comparer = std::nullptr_t>
    static bool Contains(S&& source, const ElementOf<S>& value, Comparer&& comparer = nullptr) {
        const auto reader = Open(source);
        if constexpr (DefaultComparer<Comparer> && PlainlyEquatable<ElementOf<S>>) {
            // No callable runs, so nothing can change a list during the search.
            auto&& elements = reader.Elements();
            return std::find(std::begin(elements), std::end(elements), value) != std::end(elements);
        }
        // The value may be one of the list's own elements, which a caller's comparer could move.
        using Sought = decltype(ReadFor<Comparer>(reader, 0));
        const Sought sought = value;
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            if (EqualsWith(comparer, ReadFor<Comparer>(reader, i), sought)) {
                return true;
            }
        }
        return false;
    }

private:
    /// Whether the predicate gives `Answer` for some element. The answer is fixed when compiling, so that the test of
    /// each element is one comparison.
    template <bool Answer>
    static bool AnyAnswers(const auto& reader, auto& predicate) {
        Require(predicate, "predicate");
        if constexpr (!std::remove_cvref_t<decltype(reader)>::kIsList) {
            const auto elements = reader.Elements();
            return std::find_if(elements.begin(), elements.end(), [&](const auto& element) {
                       return static_cast<bool>(std::invoke(predicate, std::as_const(element))) == Answer;
                   }) != elements.end();
        }
        // The bound is the list's count at each step, so elements that the predicate appends are tested too.
        return AnyPositionFromStart(reader, std::numeric_limits<std::size_t>::max(),
                                    [&](const auto& element, std::size_t) {
                                        return static_cast<bool>(std::invoke(predicate, element)) == Answer;
                                    });
    }
};

}
