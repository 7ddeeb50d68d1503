#pragma once

#include "query/detail/Comparison.h"

#include <algorithm>

namespace Mora::Linq::Detail {

struct SequenceComparison {
    /// Whether both hold equal elements in the same order. A container equals itself without the comparer being asked.
    /// An array and a span are not compared with each other.
    template <Container First, Container Second, class Comparer = std::nullptr_t>
        requires std::same_as<ElementOf<First>, ElementOf<Second>> &&
                 (kKindOf<First> == kKindOf<Second> || kKindOf<First> == Kind::List || kKindOf<Second> == Kind::List)
    static bool SequenceEqual(First&& first, Second&& second, Comparer&& comparer = nullptr) {
        const auto a = Open(first, "first");
        const auto b = Open(second, "second");
        if (a.Size() != b.Size()) {
            return false;
        }
        if constexpr (kKindOf<First> == kKindOf<Second>) {
            if (IdentityOf(a) == IdentityOf(b)) {
                return true;
            }
        }
        if constexpr (DefaultComparer<Comparer> && PlainlyEquatable<typename decltype(a)::Element> &&
                      std::same_as<typename decltype(a)::Element, typename decltype(b)::Element>) {
            // No callable runs, so neither list can change during the comparison.
            auto&& x = a.Elements();
            return std::equal(std::begin(x), std::end(x), std::begin(b.Elements()));
        }
        for (std::size_t i = 0; i < a.Size() && i < b.Size(); ++i) {
            if (!EqualsWith(comparer, ReadFor<Comparer>(a, i), ReadFor<Comparer>(b, i))) {
                return false;
            }
        }
        // The comparer may have changed a list.
        return a.Size() == b.Size();
    }

    /// The comparer's answer for each position. Arrays of different lengths are not supported.
    template <ArrayContainer First, ArrayContainer Second, class Comparer = std::nullptr_t>
        requires std::same_as<ElementOf<First>, ElementOf<Second>>
    static Array<int> SequenceCompare(First&& first, Second&& second, Comparer&& comparer = nullptr) {
        const auto a = Open(first, "first");
        const auto b = Open(second, "second");
        if (a.Size() != b.Size()) {
            throw NotSupportedError();
        }
        Array<int>::Builder answers(a.Size());
        for (std::size_t i = 0; i < a.Size(); ++i) {
            answers.Append(CompareWith(comparer, a.Read(i), b.Read(i)));
        }
        return answers.Finish();
    }

private:
    template <class Reader>
    static const void* IdentityOf(const Reader& reader) {
        if constexpr (Reader::kIsList) {
            return &reader.Elements();
        } else {
            return reader.Elements().data();
        }
    }
};

}
