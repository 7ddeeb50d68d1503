#pragma once

#include "query/detail/Containers.h"

#include <algorithm>
#include <optional>

namespace Mora::Linq::Detail {

/// Each operation gives a copy of one element, of all or of those that satisfy a predicate. Where there is none, the
/// plain forms raise the invalid-operation error and the `OrDefault` forms give a value-initialised element.
struct ElementAccess {
    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> First(S&& source, Predicate&& predicate = {}) {
        return OrThrow<Predicate>(Find(From::Start, Open(source), predicate));
    }

    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> FirstOrDefault(S&& source, Predicate&& predicate = {}) {
        return OrDefault(Find(From::Start, Open(source), predicate));
    }

    /// Searches from the end.
    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> Last(S&& source, Predicate&& predicate = {}) {
        return OrThrow<Predicate>(Find(From::End, Open(source), predicate));
    }

    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> LastOrDefault(S&& source, Predicate&& predicate = {}) {
        return OrDefault(Find(From::End, Open(source), predicate));
    }

    /// A second element, or match, is an error.
    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> Single(S&& source, Predicate&& predicate = {}) {
        return OrThrow<Predicate>(FindOnly(Open(source), predicate));
    }

    /// A second element, or match, is an error here too.
    template <Container S, PlainPredicateOf<S> Predicate = Always>
    static ElementOf<S> SingleOrDefault(S&& source, Predicate&& predicate = {}) {
        return OrDefault(FindOnly(Open(source), predicate));
    }

private:
    enum class From { Start, End };

    template <class Reader>
    using Found = std::optional<typename Reader::Element>;

    /// Searches the positions that the source has at the start, as far as a list still has them.
    template <class Reader, class Predicate>
    static Found<Reader> Find(From from, const Reader& reader, Predicate& predicate) {
        Require(predicate, "predicate");
        if constexpr (std::same_as<Predicate, Always>) {
            if (reader.Size() == 0) {
                return std::nullopt;
            }
            return Found<Reader>(std::in_place, reader.Peek(from == From::Start ? 0 : reader.Size() - 1));
        } else if constexpr (!Reader::kIsList) {
            const auto elements = reader.Elements();
            const auto test = [&](const auto& element) { return std::invoke(predicate, std::as_const(element)); };
            if (from == From::Start) {
                const auto found = std::find_if(elements.begin(), elements.end(), test);
                return found != elements.end() ? Found<Reader>(std::in_place, *found) : std::nullopt;
            }
            const auto found = std::find_if(elements.rbegin(), elements.rend(), test);
            return found != elements.rend() ? Found<Reader>(std::in_place, *found) : std::nullopt;
        } else {
            Found<Reader> found;
            const auto test = [&](const auto& element, std::size_t i) {
                // A match comes once at most.
                if (!std::invoke(predicate, element)) [[likely]] {
                    return false;
                }
                // The predicate may have taken the element out of the list, but not out of its own copy.
                found.emplace(i < reader.Size() ? reader.Peek(i) : element);
                return true;
            };
            // The count at the start bounds the search.
            if (from == From::Start) {
                AnyPositionFromStart(reader, reader.Size(), test);
            } else {
                AnyPositionFromEnd(reader, test);
            }
            return found;
        }
    }

    template <class Reader, class Predicate>
    static Found<Reader> FindOnly(const Reader& reader, Predicate& predicate) {
        Require(predicate, "predicate");
        if (std::same_as<Predicate, Always> && reader.Size() > 1) {
            ThrowMoreThanOneElement();
        }
        if constexpr (!Reader::kIsList && !std::same_as<Predicate, Always>) {
            const auto elements = reader.Elements();
            const auto test = [&](const auto& element) { return std::invoke(predicate, std::as_const(element)); };
            const auto first = std::find_if(elements.begin(), elements.end(), test);
            if (first == elements.end()) {
                return std::nullopt;
            }
            if (std::find_if(first + 1, elements.end(), test) != elements.end()) {
                ThrowMoreThanOneMatch();
            }
            return Found<Reader>(std::in_place, *first);
        }
        Found<Reader> found;
        ForEachMatch(reader, predicate, [&]<class T>(T&& element) {
            if (found) {
                ThrowMoreThanOneMatch();
            }
            found.emplace(std::forward<T>(element));
        });
        return found;
    }

    template <class Predicate, class T>
    static T OrThrow(std::optional<T>&& found) {
        if (!found) {
            std::same_as<Predicate, Always> ? ThrowNoElements() : ThrowNoMatch();
        }
        return std::move(*found);
    }

    template <class T>
    static T OrDefault(std::optional<T>&& found) {
        return found ? std::move(*found) : T();
    }
};

}
