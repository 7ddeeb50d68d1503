#pragma once

#include "query/detail/Results.h"

#include <iterator>

namespace Mora::Linq::Detail {

struct Nesting {
    /// The elements of the containers that the plain or indexed selector answers, one container after another. A
    /// missing answer raises the argument-null error "selector".
    template <Container S, class Selector>
    static auto SelectMany(S&& source, Selector&& selector) {
        const auto reader = Open(source);
        Require(selector, "selector");
        using Answer = decltype(CallAt(selector, std::declval<const ElementOf<S>&>(), 0));
        std::vector<ElementOf<Answer>> gathered;
        gathered.reserve(reader.Size());
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            AppendAll(gathered, CallAt(selector, reader.Read(i), i), "selector");
        }
        return ToResult<S>(std::move(gathered));
    }

    /// The elements of the inner containers, one container after another. A missing one raises the argument-null
    /// error "source".
    template <Container S>
        requires Container<ElementOf<S>>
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
