#pragma once

#include "query/detail/Containers.h"

#include <cstddef>
#include <span>

namespace Mora::Linq {

class SliceHelper final {
public:
    SliceHelper() = delete;

    /// A span over `len` elements of the array from `start` on. A missing array counts as one of length 0 without
    /// storage, and gives the default span. A temporary array is refused: the span would outlive it.
    template <Detail::ArrayContainer S>
        requires std::is_lvalue_reference_v<S> || std::is_pointer_v<S>
    static auto Slice(S&& array, int start, int len) {
        using Span = decltype(Detail::ReaderOf(array).Elements());
        const Span whole = Detail::IsMissing(array) ? Span() : Present(Detail::ReaderOf(array).Elements());
        if (start < 0 || len < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(len) > whole.size()) {
            throw ArgumentOutOfRangeError();
        }
        return whole.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(len));
    }

private:
    /// An array of length 0 may have no storage, as a `std::array` has none; a span of it must still be present.
    template <class T>
    static std::span<T> Present(std::span<T> elements) {
        if (elements.data() != nullptr) {
            return elements;
        }
        alignas(T) static std::byte place;
        return {reinterpret_cast<T*>(&place), 0};
    }
};

}
