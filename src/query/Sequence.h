#pragma once

#include "query/detail/Containers.h"

#include <iterator>
#include <memory>
#include <optional>

namespace Mora::Linq {

/// One walk over a sequence.
template <class T>
class Enumerator {
public:
    virtual ~Enumerator() = default;

    /// Makes the next element current, and answers whether there was one.
    virtual bool MoveNext() = 0;
    /// The element last made current. Before the first, it raises the invalid-operation error.
    virtual const T& Current() const = 0;
    /// Releases what the walk holds. It raises no error.
    virtual void Dispose() {}
    virtual void Reset() { throw NotSupportedError(); }
};

/// Implemented by whatever hands out enumerators.
template <class T>
class Enumerable {
public:
    virtual ~Enumerable() = default;

    virtual std::shared_ptr<Enumerator<T>> GetEnumerator() = 0;
};

/// A shared handle on an `Enumerable`, and an input range. The default sequence is missing.
template <class T>
class Sequence {
public:
    /// Disposes its enumerator when its last copy goes, so leaving a loop early releases the source.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const std::shared_ptr<Enumerator<T>>& enumerator)
            : _enumerator(enumerator.get(), [enumerator](Enumerator<T>*) { enumerator->Dispose(); }) {
            ++*this;
        }

        const T& operator*() const { return _enumerator->Current(); }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_enumerator; }

        Iterator& operator++() {
            if (!_enumerator->MoveNext()) {
                _enumerator.reset();
            }
            return *this;
        }

    private:
        std::shared_ptr<Enumerator<T>> _enumerator;
    };

    Sequence() = default;
    Sequence(std::nullptr_t) {}
    explicit Sequence(std::shared_ptr<Enumerable<T>> enumerable) : _enumerable(std::move(enumerable)) {}

    explicit operator bool() const { return _enumerable != nullptr; }

    std::shared_ptr<Enumerator<T>> GetEnumerator() const {
        Detail::Require(_enumerable, "source");
        return _enumerable->GetEnumerator();
    }

    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToList() const {
        std::vector<T> list;
        for (const T& element : *this) {
            list.push_back(element);
        }
        return list;
    }

private:
    std::shared_ptr<Enumerable<T>> _enumerable;
};

namespace Detail {

/// An enumerator that keeps its own copy of the current element.
template <class T>
class CopyingEnumerator : public Enumerator<T> {
public:
    const T& Current() const final {
        if (!_current) {
            ThrowNoElements();
        }
        return *_current;
    }

protected:
    void SetCurrent(T element) { _current.emplace(std::move(element)); }

private:
    std::optional<T> _current;
};

/// A standard input range, or a pointer to one.
template <class S>
concept SequenceSource = requires(S& source) {
    { std::ranges::begin(Target(source)) } -> std::input_iterator;
    std::ranges::end(Target(source));
};

template <SequenceSource S>
using SequenceElement = std::iter_value_t<decltype(std::ranges::begin(Target(std::declval<S&>())))>;

/// Enumerates a range. `Held` is a reference to it, or a value that is or points to it.
template <class Held>
class RangeSequence final : public Enumerable<SequenceElement<Held>>,
                            public std::enable_shared_from_this<RangeSequence<Held>> {
public:
    using T = SequenceElement<Held>;

    explicit RangeSequence(Held source) : _source(std::forward<Held>(source)) {}

    std::shared_ptr<Enumerator<T>> GetEnumerator() override { return Enumerate(); }

    /// `GetEnumerator` with the enumerator's own type, whose calls need no lookup.
    auto Enumerate() {
        using Walk = std::conditional_t<Container<Held>, ByPosition, ByIterator>;
        return std::make_shared<Walk>(this->shared_from_this());
    }

private:
    /// Stays valid when a list changes between two steps.
    class ByPosition final : public CopyingEnumerator<T> {
    public:
        explicit ByPosition(std::shared_ptr<RangeSequence> owner) : _owner(std::move(owner)) {}

        bool MoveNext() override {
            const auto reader = Open(_owner->_source);
            if (_next >= reader.Size()) {
                return false;
            }
            this->SetCurrent(reader.Peek(_next++));
            return true;
        }

    private:
        std::shared_ptr<RangeSequence> _owner;
        std::size_t _next = 0;
    };

    class ByIterator final : public CopyingEnumerator<T> {
    public:
        explicit ByIterator(std::shared_ptr<RangeSequence> owner) : _owner(std::move(owner)) {}

        bool MoveNext() override {
            auto& range = Target(_owner->_source);
            if (!_position) {
                _position.emplace(std::ranges::begin(range));
            } else if (*_position != std::ranges::end(range)) {
                ++*_position;
            }
            if (*_position == std::ranges::end(range)) {
                return false;
            }
            this->SetCurrent(**_position);
            return true;
        }

    private:
        std::shared_ptr<RangeSequence> _owner;
        std::optional<decltype(std::ranges::begin(Target(std::declval<Held&>())))> _position;
    };

    Held _source;
};

/// What `AsSequence` makes of anything but a sequence.
template <SequenceSource S>
auto MakeRangeSequence(S&& source) {
    using Plain = std::remove_cvref_t<S>;
    constexpr bool kIsHandle = NullableHandle<Plain> || std::ranges::enable_borrowed_range<Plain>;
    using Held = std::conditional_t<kIsHandle && std::copy_constructible<Plain>, Plain, S>;
    return std::make_shared<RangeSequence<Held>>(std::forward<S>(source));
}

}

/// A sequence over a container or any standard range. It refers to a named container, which must outlive it, takes over
/// a temporary one, and keeps its own copy of a span or of a pointer that can be copied.
template <Detail::SequenceSource S>
Sequence<Detail::SequenceElement<S>> AsSequence(S&& source) {
    using T = Detail::SequenceElement<S>;
    using Plain = std::remove_cvref_t<S>;
    Detail::Require(source, "source");
    if constexpr (std::same_as<Plain, Sequence<T>>) {
        return source;
    } else {
        return Sequence<T>(Detail::MakeRangeSequence(std::forward<S>(source)));
    }
}

}
