#pragma once

#include "query/detail/Comparison.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <tuple>

namespace Mora::Linq::Detail {

/// An unstable sort of a run of keys that moves any number of other runs alongside.
///
/// `std::sort` trusts its comparer to stop its scans. Here positions bound every loop, so an inconsistent comparer
/// gives some permutation of the input, still in O(n log n) steps.
template <class Comparer, class Keys, class... Companions>
class IntroSort {
public:
    IntroSort(Comparer& comparer, Keys keys, Companions... companions)
        : _comparer(comparer), _keys(keys), _companions(companions...) {}

    void Sort(std::size_t length) { Sort(0, length, 2 * static_cast<int>(std::bit_width(length))); }

private:
    using Key = std::iter_value_t<Keys>;

    static constexpr std::size_t kShortRun = 12;
    static constexpr std::size_t kCheapSwapBytes = 32;

    template <class T>
    static constexpr bool kIsCheap = std::is_trivially_copyable_v<T> && sizeof(T) <= kCheapSwapBytes;
    static constexpr bool kSwapIsCheap = (kIsCheap<Key> && ... && kIsCheap<std::iter_value_t<Companions>>);

    bool Less(std::size_t a, std::size_t b) {
        const Key& x = _keys[a];
        const Key& y = _keys[b];
        return CompareWith(_comparer, x, y) < 0;
    }

    void Swap(std::size_t a, std::size_t b) {
        std::iter_swap(_keys + a, _keys + b);
        std::apply([&](auto... runs) { (std::iter_swap(runs + a, runs + b), ...); }, _companions);
    }

    void Sort(std::size_t first, std::size_t last, int depthLeft) {
        for (; last - first > kShortRun; --depthLeft) {
            if (depthLeft == 0) {
                HeapSort(first, last);
                return;
            }
            MovePivotToFront(first, last);
            // No key here is below the one before the run. If that equals the pivot, all of the pivot's equals are
            // done once they are in front, which makes repeated keys fast.
            if (first > 0 && !Less(first - 1, first)) {
                first = Partition(first + 1, last, [&](std::size_t i) { return !Less(first, i); });
                continue;
            }
            const std::size_t split = Partition(first + 1, last, [&](std::size_t i) { return Less(i, first); });
            if (split - 1 != first) {
                Swap(first, split - 1);
            }
            Sort(first, split - 1, depthLeft - 1);
            first = split;
        }
        InsertionSort(first, last);
    }

    /// The pivot is the median of the keys at the run's quarters, which also suits sorted and reversed input.
    void MovePivotToFront(std::size_t first, std::size_t last) {
        const std::size_t quarter = (last - first) / 4;
        std::size_t low = first + quarter;
        std::size_t median = low + quarter;
        const std::size_t high = median + quarter;
        if (Less(median, low)) {
            std::swap(low, median);
        }
        if (Less(high, median)) {
            median = Less(high, low) ? low : high;
        }
        Swap(first, median);
    }

    /// Moves the keys that belong in front there, and answers the position after them.
    std::size_t Partition(std::size_t first, std::size_t last, auto belongsInFront) {
        std::size_t split = first;
        for (std::size_t i = first; i < last; ++i) {
            const bool inFront = belongsInFront(i);
            // A needless cheap swap costs less than a branch that cannot be predicted.
            if (kSwapIsCheap || (inFront && i != split)) {
                Swap(i, split);
            }
            split += inFront ? 1 : 0;
        }
        return split;
    }

    void InsertionSort(std::size_t first, std::size_t last) {
        for (std::size_t next = first + 1; next < last; ++next) {
            for (std::size_t i = next; i > first && Less(i, i - 1); --i) {
                Swap(i, i - 1);
            }
        }
    }

    void HeapSort(std::size_t first, std::size_t last) {
        const std::size_t length = last - first;
        for (std::size_t node = length / 2; node-- > 0;) {
            SiftDown(first, node, length);
        }
        for (std::size_t heapSize = length - 1; heapSize > 0; --heapSize) {
            Swap(first, first + heapSize);
            SiftDown(first, 0, heapSize);
        }
    }

    void SiftDown(std::size_t root, std::size_t node, std::size_t heapSize) {
        for (std::size_t child = 2 * node + 1; child < heapSize; node = child, child = 2 * node + 1) {
            if (child + 1 < heapSize && Less(root + child, root + child + 1)) {
                ++child;
            }
            if (!Less(root + node, root + child)) {
                return;
            }
            Swap(root + node, root + child);
        }
    }

    Comparer& _comparer;
    Keys _keys;
    std::tuple<Companions...> _companions;
};

}
