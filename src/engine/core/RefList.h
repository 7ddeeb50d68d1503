#pragma once

#include "engine/core/Ref.h"

#include <vector>

/// The list that a system keeps of its components: in the order of adding, and forgetting the destroyed ones.
template <class T>
class RefList {
public:
    void Add(T& item) {
        if (_visitors == 0 && _items.size() == _items.capacity()) {
            Prune();
        }
        _items.emplace_back(item);
    }

    /// Both may be called during a visit.
    void Remove(const T& item) {
        RemoveIf([&item](const T& other) { return &other == &item; });
    }
    template <class Test>
    void RemoveIf(Test&& test) {
        for (Ref<T>& entry : _items) {
            if (entry && test(*entry)) {
                entry = nullptr;
            }
        }
    }

    /// Visits the living items. Those added meanwhile wait for the next visit.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_visitors == 0) {
            Prune();
        }
        const Visitor visitor{++_visitors};
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i].Get()) {
                visit(*item);
            }
        }
    }

private:
    struct Visitor {
        int& count;
        ~Visitor() { --count; }
    };

    void Prune() {
        std::erase_if(_items, [](const Ref<T>& item) { return !item; });
    }

    std::vector<Ref<T>> _items;
    int _visitors = 0;
};
