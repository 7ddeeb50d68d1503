#pragma once

#include "query/detail/Results.h"

#include <algorithm>

namespace Mora::Linq::Detail {

struct ZipAndReverse {
    /// What the selector makes of the two elements at each position, up to the shorter length.
    template <Container First, Container Second, class Selector>
        requires(kKindOf<First> == kKindOf<Second>)
    static auto ZipF(First&& first, Second&& second, Selector&& selector) {
        using Value = std::decay_t<std::invoke_result_t<Selector&, const ElementOf<First>&, const ElementOf<Second>&>>;
        const auto a = Open(first, "first");
        const auto b = Open(second, "second");
        Require(selector, "selector");
        const auto valueAt = [&](std::size_t i) -> Value { return std::invoke(selector, a.Read(i), b.Read(i)); };
        if constexpr (ListContainer<First> && std::is_trivial_v<Value>) {
            return ListOfValues<Value>(
                std::min(a.Size(), b.Size()), [&] { return std::min(a.Size(), b.Size()); }, valueAt);
        } else {
            BuilderFor<First, Value> result(std::min(a.Size(), b.Size()));
            for (std::size_t i = 0; i < a.Size() && i < b.Size(); ++i) {
                result.Append(valueAt(i));
            }
            return result.Finish();
        }
    }

    /// The elements from last to first. The default span counts as empty.
    template <Container S>
    static auto Reverse(S&& source) {
        const auto reader = OpenAnySpan(source);
        // No callable runs, so the list cannot change during the copy.
        const auto& elements = reader.Elements();
        if constexpr (ListContainer<S>) {
            return std::vector<ElementOf<S>>(elements.rbegin(), elements.rend());
        } else {
            return Array<ElementOf<S>>::CopyOf(elements.rbegin(), elements.size());
        }
    }

    /// `Reverse` in place.
    template <Container S>
    static void ReverseOrigin(S&& source) {
        auto&& elements = OpenAnySpan(source).Elements();
        std::reverse(elements.begin(), elements.end());
    }

private:
    template <class S>
    static auto OpenAnySpan(S& source) {
        if constexpr (kKindOf<S> == Kind::Span && !NullableHandle<std::remove_cv_t<S>>) {
            return ReaderOf(source);
        } else {
            return Open(source);
        }
    }
};

}
