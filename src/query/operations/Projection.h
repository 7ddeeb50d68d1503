#pragma once

#include "query/detail/Results.h"

namespace Mora::Linq::Detail {

/// Every callable here may be indexed: it then also takes the element's position in the source, as an int.
struct Projection {
    /// The elements that satisfy the predicate.
    template <Container S, class Predicate>
    static auto Filter(S&& source, Predicate&& predicate) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        if constexpr (ListContainer<S> && std::is_trivial_v<ElementOf<S>>) {
            return KeepByBatches(
                reader, [&](std::size_t i) { return reader.Read(i); },
                [&](const auto& element, std::size_t i) { return CallAt(predicate, element, i); });
        } else {
            BuilderFor<S> result(RoomForMatches(reader));
            if constexpr (requires(const ElementOf<S>& element) { result.AppendIf(element, true); }) {
                // There is room for every element, so also for the next one.
                for (std::size_t i = 0; i < reader.Size(); ++i) {
                    const auto& element = reader.Read(i);
                    result.AppendIf(element, static_cast<bool>(CallAt(predicate, element, i)));
                }
            } else {
                ForEachMatch(reader, predicate, [&]<class T>(T&& element) { result.Append(std::forward<T>(element)); });
            }
            return result.Finish();
        }
    }

    /// What the selector makes of each element.
    template <Container S, class Selector>
    static auto Map(S&& source, Selector&& selector) {
        const auto reader = Open(source);
        Require(selector, "selector");
        using Value = Selected<Selector, ElementOf<S>>;
        if constexpr (ListContainer<S> && std::is_trivial_v<Value>) {
            return ListOfValues<Value>(
                reader.Size(), [&] { return reader.Size(); },
                [&](std::size_t i) -> Value { return CallAt(selector, reader.Read(i), i); });
        } else {
            BuilderFor<S, Value> result(reader.Size());
            for (std::size_t i = 0; i < reader.Size(); ++i) {
                result.Append(CallAt(selector, reader.Read(i), i));
            }
            return result.Finish();
        }
    }

    /// `Map` in place. If the selector raises an error, the elements before the failing one stay rewritten.
    template <Container S, class Selector>
    static void MapOrigin(S&& source, Selector&& selector) {
        const auto reader = Open(source);
        Require(selector, "selector");
        std::size_t i = 0;
        if constexpr (!ListContainer<S>) {
            // Four elements a step, each written before the next is read, so that the compiler can rewrite the four
            // at once where it sees the selector through.
            const auto elements = reader.Elements();
            for (; i + 4 <= elements.size(); i += 4) {
                for (std::size_t lane = 0; lane < 4; ++lane) {
                    ElementOf<S> value = CallAt(selector, elements[i + lane], i + lane);
                    elements[i + lane] = std::move(value);
                }
            }
        }
        for (; i < reader.Size(); ++i) {
            ElementOf<S> value = CallAt(selector, reader.Read(i), i);
            if (i < reader.Size()) {
                reader.Elements()[i] = std::move(value);
            }
        }
    }

    /// `Filter`, then `Map`: an indexed selector takes the position in the result.
    template <Container S, class Predicate, class Selector>
    static auto FilterMap(S&& source, Predicate&& predicate, Selector&& selector) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        Require(selector, "selector");
        BuilderFor<S, Selected<Selector, ElementOf<S>>> result(RoomForMatches(reader));
        ForEachMatch(reader, predicate,
                     [&](const auto& element) { result.Append(CallAt(selector, element, result.Size())); });
        return result.Finish();
    }

    /// `Map`, then `Filter`. A missing predicate is reported before a missing selector.
    template <Container S, class Selector, class Predicate>
    static auto MapFilter(S&& source, Selector&& selector, Predicate&& predicate) {
        using Value = Selected<Selector, ElementOf<S>>;
        const auto reader = Open(source);
        Require(predicate, "predicate");
        Require(selector, "selector");
        const auto valueAt = [&](std::size_t i) -> Value { return CallAt(selector, reader.Read(i), i); };
        const auto keep = [&](const Value& value, std::size_t i) { return CallAt(predicate, value, i); };
        if constexpr (ListContainer<S> && std::is_trivial_v<Value>) {
            return KeepByBatches(reader, valueAt, keep);
        } else {
            BuilderFor<S, Value> result(RoomForMatches(reader));
            for (std::size_t i = 0; i < reader.Size(); ++i) {
                Value value = valueAt(i);
                if constexpr (requires { result.AppendIf(value, true); }) {
                    // There is room for every value, so also for the next one.
                    result.AppendIf(value, static_cast<bool>(keep(value, i)));
                } else if (keep(value, i)) {
                    result.Append(std::move(value));
                }
            }
            return result.Finish();
        }
    }

private:
    /// Appending the kept values one by one would cost a branch that cannot be predicted, so they are gathered
    /// without one and appended a batch at a time.
    template <class Reader>
    static auto KeepByBatches(const Reader& reader, const auto& valueAt, const auto& keep) {
        using T = std::decay_t<decltype(valueAt(0))>;
        std::vector<T> result;
        std::array<T, 64> batch;
        for (std::size_t i = 0; i < reader.Size();) {
            std::size_t kept = 0;
            for (const std::size_t end = i + batch.size(); i < end && i < reader.Size(); ++i) {
                const T value = valueAt(i);
                batch[kept] = value;
                kept += keep(value, i) ? 1 : 0;
            }
            result.insert(result.end(), batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(kept));
        }
        return result;
    }
};

}
