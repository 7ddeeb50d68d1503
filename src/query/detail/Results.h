#pragma once

#include "query/detail/Containers.h"

#include <algorithm>

namespace Mora::Linq::Detail {

/// Fills a list through the operations of `Array::Builder`.
template <class T>
class ListBuilder {
public:
    explicit ListBuilder(std::size_t capacity) { _list.reserve(capacity); }

    template <class Value>
    void Append(Value&& value) {
        _list.push_back(std::forward<Value>(value));
    }

    std::size_t Size() const { return _list.size(); }
    std::vector<T> Finish() { return std::move(_list); }

private:
    std::vector<T> _list;
};

/// A list of the values at the positions below `bound()`, which is read again before each step. The room expected is
/// filled with zeros and written over, which is faster than appending, and no call in that loop keeps the bound from
/// being read once where nothing can change it. Positions past the room are appended.
template <class Value>
std::vector<Value> ListOfValues(std::size_t expected, const auto& bound, const auto& valueAt) {
    std::vector<Value> result(expected);
    std::size_t i = 0;
    for (; i < std::min(expected, bound()); ++i) {
        result[i] = valueAt(i);
    }
    result.resize(i);
    for (; i < bound(); ++i) {
        result.push_back(valueAt(i));
    }
    return result;
}

/// Builds the container of T that a query over S answers: a list for a list, an array for an array or a span.
template <Container S, class T = ElementOf<S>>
using BuilderFor = std::conditional_t<ListContainer<S>, ListBuilder<T>, typename Array<T>::Builder>;

/// The room that a result of unknown length starts with: an array needs all that it may take, a list grows.
template <class Reader>
std::size_t RoomForMatches(const Reader& reader) {
    return Reader::kIsList ? 0 : reader.Size();
}

/// A new array of the elements at the positions from `first` up to, but without, `last`.
template <class Reader>
auto CopyToArray(const Reader& reader, std::size_t first, std::size_t last) {
    return Array<typename Reader::Element>::CopyOf(reader.Elements().begin() + first, last - first);
}

/// As `CopyToArray`, but a list is copied to a list.
template <class Reader>
auto CopyRange(const Reader& reader, std::size_t first, std::size_t last) {
    if constexpr (Reader::kIsList) {
        const auto begin = reader.Elements().cbegin();
        return std::vector<typename Reader::Element>(begin + first, begin + last);
    } else {
        return CopyToArray(reader, first, last);
    }
}

}
