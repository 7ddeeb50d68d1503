#pragma once

#include "query/Array.h"
#include "query/detail/Arguments.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace Mora::Linq::Detail {

enum class Kind { Array, Span, List };

template <Kind K, class T>
struct KindAndElement {
    static constexpr Kind kKind = K;
    using Element = std::remove_cv_t<T>;
};

template <class C>
struct ContainerTraits {};
template <class T>
struct ContainerTraits<Array<T>> : KindAndElement<Kind::Array, T> {};
template <class T, std::size_t Length>
struct ContainerTraits<std::array<T, Length>> : KindAndElement<Kind::Array, T> {};
template <class T, std::size_t Length>
struct ContainerTraits<T[Length]> : KindAndElement<Kind::Array, T> {};
template <class T, std::size_t Extent>
struct ContainerTraits<std::span<T, Extent>> : KindAndElement<Kind::Span, T> {};
template <class T, class Allocator>
struct ContainerTraits<std::vector<T, Allocator>> : KindAndElement<Kind::List, T> {};

/// What a present argument stands for: the object behind a pointer, or the argument itself.
template <class T>
auto& Target(T& argument) {
    if constexpr (NullableHandle<std::remove_cv_t<T>> && requires { *argument; }) {
        return *argument;
    } else {
        return argument;
    }
}

template <class S>
using TraitsOf = ContainerTraits<std::remove_cvref_t<decltype(Target(std::declval<S&>()))>>;

/// An array, a span or a list, or a plain or smart pointer to one.
template <class S>
concept Container = requires { TraitsOf<S>::kKind; };

template <Container S>
inline constexpr Kind kKindOf = TraitsOf<S>::kKind;

template <class S>
concept ArrayContainer = Container<S> && (kKindOf<S> == Kind::Array);

template <class S>
concept ListContainer = Container<S> && (kKindOf<S> == Kind::List);

template <Container S>
using ElementOf = typename TraitsOf<S>::Element;

/// A predicate that takes the element alone, for the operations that have no indexed form.
template <class Predicate, class S>
concept PlainPredicateOf = std::predicate<Predicate&, const ElementOf<S>&>;

/// Reads an array or a span at the length that it had on entry.
template <class T>
class BlockReader {
public:
    using Element = std::remove_cv_t<T>;
    static constexpr bool kIsList = false;

    explicit BlockReader(std::span<T> elements) : _elements(elements) {}

    std::size_t Size() const { return _elements.size(); }
    const Element& Read(std::size_t position) const { return _elements[position]; }
    const Element& Peek(std::size_t position) const { return _elements[position]; }
    std::span<T> Elements() const { return _elements; }

private:
    std::span<T> _elements;
};

/// Reads a list that a callable may change between any two steps.
template <class List>
class ListReader {
public:
    using Element = typename List::value_type;
    static constexpr bool kIsList = true;

    explicit ListReader(List& list) : _list(&list) {}

    std::size_t Size() const { return _list->size(); }

    /// The element to hand to a callable: a copy, which outlasts any change to the list, if it can be copied.
    decltype(auto) Read(std::size_t position) const {
        if constexpr (std::is_copy_constructible_v<Element>) {
            return Element(Peek(position));
        } else {
            return Peek(position);
        }
    }

    /// The element in place, valid until the next callable runs.
    decltype(auto) Peek(std::size_t position) const { return std::as_const(*_list)[position]; }
    List& Elements() const { return *_list; }

private:
    List* _list;
};

/// A reader of a container that is known to be present, or of any span.
template <Container S>
auto ReaderOf(S& source) {
    auto& container = Target(source);
    if constexpr (ListContainer<S>) {
        return ListReader(container);
    } else {
        return BlockReader(std::span(std::data(container), std::size(container)));
    }
}

/// A reader of a container argument; a missing one raises the argument-null error.
template <Container S>
auto Open(S& source, const char* parameterName = "source") {
    Require(source, parameterName);
    return ReaderOf(source);
}

void RequireElements(const auto& reader) {
    if (reader.Size() == 0) {
        ThrowNoElements();
    }
}

/// Folds the positions from `from` below `end` into four totals, each starting at `seed`, through `step(total,
/// position)`, one position to each total in turn so that their steps run together, and joins the four by `join`.
template <class Total, class Step, class Join>
Total InFourLanes(std::size_t from, std::size_t end, Total seed, const Step& step, const Join& join) {
    Total total0 = seed;
    Total total1 = seed;
    Total total2 = seed;
    Total total3 = seed;
    std::size_t i = from;
    for (; i + 4 <= end; i += 4) {
        step(total0, i);
        step(total1, i + 1);
        step(total2, i + 2);
        step(total3, i + 3);
    }
    for (; i < end; ++i) {
        step(total0, i);
    }
    return join(join(total0, total1), join(total2, total3));
}

/// Whether `test(element, position)`, handed what `Read` gives, answers true at some position of a list, taken from
/// `from` upward while the position is below both `limit` and the list's count at that step; the search stops at the
/// first such position, which is laid out as the rare case. While the count stays as it was at the start, four steps
/// are written out, each comparing the count with that first count again: where the compiler sees that `test` leaves
/// the list alone, those comparisons fold away and one bound check serves four steps, as in the standard search.
template <class Reader, class Test>
bool AnyPositionFrom(const Reader& reader, std::size_t from, std::size_t limit, Test test) {
    const std::size_t length = reader.Size();
    const std::size_t end = std::min(limit, length);
    std::size_t i = from;
    bool found = false;
    // Answers whether to leave the four steps, at the position `i` that was found or is still to be tested.
    const auto step = [&] {
        if (reader.Size() != length) {
            return true;
        }
        if (test(reader.Read(i), i)) [[unlikely]] {
            found = true;
            return true;
        }
        ++i;
        return false;
    };
    for (std::size_t blocks = end > from ? (end - from) / 4 : 0; blocks > 0; --blocks) {
        // NOLINTNEXTLINE(misc-redundant-expression): each call takes the next step
        if (step() || step() || step() || step()) {
            break;
        }
    }
    if (found) {
        return true;
    }
    for (; i < std::min(limit, reader.Size()); ++i) {
        if (test(reader.Read(i), i)) {
            return true;
        }
    }
    return false;
}

/// `AnyPositionFrom` from position 0.
template <class Reader, class Test>
bool AnyPositionFromStart(const Reader& reader, std::size_t limit, Test test) {
    return AnyPositionFrom(reader, 0, limit, std::move(test));
}

/// Whether `test(element, position)` answers true at some position of a list, taken from the count at the start minus
/// one down to 0 and passing over a position that the list no longer holds; the search stops at the first such
/// position. Four steps are written out as in `AnyPositionFrom`.
template <class Reader, class Test>
bool AnyPositionFromEnd(const Reader& reader, Test test) {
    const std::size_t length = reader.Size();
    // The positions still to be tested are those below `left`.
    std::size_t left = length;
    bool found = false;
    const auto step = [&] {
        if (reader.Size() != length) {
            return true;
        }
        if (test(reader.Read(left - 1), left - 1)) [[unlikely]] {
            found = true;
            return true;
        }
        --left;
        return false;
    };
    for (std::size_t blocks = length / 4; blocks > 0; --blocks) {
        // NOLINTNEXTLINE(misc-redundant-expression): each call takes the next step
        if (step() || step() || step() || step()) {
            break;
        }
    }
    if (found) {
        return true;
    }
    for (; left > 0; --left) {
        if (left - 1 < reader.Size() && test(reader.Read(left - 1), left - 1)) {
            return true;
        }
    }
    return false;
}

/// Calls `visit(element)` if the element at `i` satisfies the plain or indexed predicate, and answers whether it did.
template <class Reader, class Predicate, class Visit>
bool VisitIfMatch(const Reader& reader, Predicate& predicate, std::size_t i, Visit& visit) {
    decltype(auto) element = reader.Read(i);
    if (!CallAt(predicate, element, i)) {
        return false;
    }
    if constexpr (!Reader::kIsList || !std::is_reference_v<decltype(element)>) {
        visit(std::forward<decltype(element)>(element));
        return true;
    } else if (i < reader.Size()) {
        // The element could not be copied, and the predicate may have moved it.
        visit(reader.Peek(i));
        return true;
    } else {
        return false;
    }
}

/// Calls `visit(element)` on each element from `from` on that satisfies the plain or indexed predicate.
template <class Reader, class Predicate, class Visit>
void ForEachMatch(Reader reader, Predicate& predicate, Visit visit, std::size_t from = 0) {
    for (std::size_t i = from; i < reader.Size(); ++i) {
        VisitIfMatch(reader, predicate, i, visit);
    }
}

}
