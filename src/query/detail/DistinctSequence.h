#pragma once

#include "query/Sequence.h"
#include "query/detail/Comparison.h"

#include <thread>
#include <unordered_set>

namespace Mora::Linq::Detail {

template <class T>
std::shared_ptr<Enumerator<T>> EnumeratorOf(const Sequence<T>& source) {
    return source.GetEnumerator();
}

/// A container's own enumerator, whose calls need no lookup.
template <class Held>
auto EnumeratorOf(const std::shared_ptr<RangeSequence<Held>>& source) {
    return source->Enumerate();
}

/// The lazy sequence of the first element of each key. It is its own first enumerator on the thread that made it;
/// every other request gets a new object over the same query. The source is a sequence, or the range sequence of a
/// container.
template <class T, class Projection, class Comparer, class Source>
class DistinctSequence final : public Enumerable<T>,
                               public CopyingEnumerator<T>,
                               public std::enable_shared_from_this<DistinctSequence<T, Projection, Comparer, Source>> {
public:
    struct Query {
        Source source;
        Projection projection;
        Comparer comparer;
    };

    explicit DistinctSequence(std::shared_ptr<Query> query) : _query(std::move(query)) {}
    ~DistinctSequence() override { Dispose(); }

    std::shared_ptr<Enumerator<T>> GetEnumerator() override {
        // The thread is tested first, so that no other thread reads the state.
        const bool servesItself = _creator == std::this_thread::get_id() && _state == State::NotEnumerated;
        auto enumerator = servesItself ? this->shared_from_this() : std::make_shared<DistinctSequence>(_query);
        enumerator->_state = State::Ready;
        return enumerator;
    }

    bool MoveNext() override {
        try {
            return Resume() && Walk();
        } catch (...) {
            Dispose();
            throw;
        }
    }

    void Dispose() override {
        if (_state != State::Walking && _state != State::Paused) {
            return;
        }
        _state = State::Finished;
        _seen.reset();
        _currentKey.reset();
        if (const auto source = std::exchange(_source, nullptr)) {
            source->Dispose();
        }
    }

private:
    using Key = Selected<Projection, T>;

    enum class State { NotEnumerated, Ready, Walking, Paused, Finished };

    /// Serves the set both as its hash and as its equality.
    struct KeyEquality {
        Comparer* comparer;

        std::size_t operator()(const Key& key) const { return HashWith(*comparer, key); }
        bool operator()(const Key& x, const Key& y) const { return EqualsWith(*comparer, x, y); }
    };

    bool Resume() {
        if (_state == State::Ready) {
            _state = State::Walking;
            const KeyEquality equality{&_query->comparer};
            _seen.emplace(0, equality, equality);
            _source = EnumeratorOf(_query->source);
            return true;
        }
        if (_state == State::Paused) {
            _state = State::Walking;
            _seen->insert(std::move(*_currentKey));
            _currentKey.reset();
            return true;
        }
        return false;
    }

    bool Walk() {
        while (_source->MoveNext()) {
            const T& element = _source->Current();
            Key key = std::invoke(_query->projection, element);
            if (!_seen->contains(key)) {
                _currentKey.emplace(std::move(key));
                this->SetCurrent(element);
                _state = State::Paused;
                return true;
            }
        }
        Dispose();
        return false;
    }

    const std::shared_ptr<Query> _query;
    const std::thread::id _creator = std::this_thread::get_id();
    State _state = State::NotEnumerated;
    decltype(EnumeratorOf(std::declval<const Source&>())) _source;
    std::optional<std::unordered_set<Key, KeyEquality, KeyEquality>> _seen;
    std::optional<Key> _currentKey;
};

}
