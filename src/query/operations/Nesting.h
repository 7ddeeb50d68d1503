#pragma once

#include "query/detail/Results.h"

#include <iterator>

namespace Mora::Linq::Detail {

/// The container, or the pointer to one, that a plain or indexed selector answers.
template <class Selector, class T>
using SelectedContainer = decltype(CallAt(std::declval<Selector&>(), std::declval<const T&>(), 0));

struct Nesting {
    /// The elements of the containers that the plain or indexed selector answers, one container after another: lists
    /// for a list, else arrays. A missing answer raises the argument-null error "selector".
    template <Container S, class Selector>
        requires(ListContainer<S> == ListContainer<SelectedContainer<Selector, ElementOf<S>>>) &&
                (kKindOf<SelectedContainer<Selector, ElementOf<S>>> != Kind::Span)
    static auto SelectMany(S&& source, Selector&& selector) {
        const auto reader = Open(source);
        Require(selector, "selector");
        std::vector<ElementOf<SelectedContainer<Selector, ElementOf<S>>>> gathered;
        gathered.reserve(reader.Size());
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            AppendAll(gathered, CallAt(selector, reader.Read(i), i), "selector");
        }
        return ToResult<S>(std::move(gathered));
    }

    /// The elements of the inner containers, one container after another. A missing one raises the argument-null
    /// error "source".
    template <Container S>
        requires Container<ElementOf<S>> && (kKindOf<S> != Kind::Span) && (kKindOf<ElementOf<S>> != Kind::Span) &&
                 (ListContainer<S> || !ListContainer<ElementOf<S>>)
    static auto Flatten(S&& source) {
        const auto reader = Open(source);
        std::vector<ElementOf<ElementOf<S>>> gathered;
        for (const auto& inner : reader.Elements()) {
            AppendAll(gathered, inner, "source");
        }
        return ToResult<S>(std::move(gathered));
    }

    /// Consecutive pieces of `chunkSize` elements, the last of which may be shorter: lists for a list, else arrays.
    template <Container S>
        requires(kKindOf<S> != Kind::Span)
    static auto Chunk(S&& source, int chunkSize) {
        const auto reader = Open(source);
        const auto copy = [&](std::size_t first, std::size_t last) { return CopyRange(reader, first, last); };
        return Cut<BuilderFor<S, decltype(copy(0, 0))>>(reader.Size(), chunkSize, copy);
    }

    /// `Chunk` of a list, as an array of arrays.
    template <ListContainer S>
    static auto ChunkToArray(S&& source, int chunkSize) {
        const auto reader = Open(source);
        const auto copy = [&](std::size_t first, std::size_t last) { return CopyToArray(reader, first, last); };
        return Cut<typename Array<Array<ElementOf<S>>>::Builder>(reader.Size(), chunkSize, copy);
    }

private:
    static void AppendAll(auto& gathered, const auto& inner, const char* parameterName) {
        const auto reader = Open(inner, parameterName);
        gathered.insert(gathered.end(), reader.Elements().begin(), reader.Elements().end());
    }

    template <class S, class T>
    static auto ToResult(std::vector<T> gathered) {
        if constexpr (ListContainer<S>) {
            return gathered;
        } else {
            return Array<T>::CopyOf(std::make_move_iterator(gathered.begin()), gathered.size());
        }
    }

    template <class Builder>
    static auto Cut(std::size_t length, int chunkSize, const auto& copy) {
        if (chunkSize < 1) {
            throw ArgumentOutOfRangeError("chunkSize");
        }
        const auto step = static_cast<std::size_t>(chunkSize);
        Builder chunks((length + step - 1) / step);
        for (std::size_t first = 0; first < length; first += step) {
            chunks.Append(copy(first, std::min(first + step, length)));
        }
        return chunks.Finish();
    }
};

}
