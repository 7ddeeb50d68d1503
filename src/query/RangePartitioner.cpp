/*
 * Deals out the indexes of a loop in fixed-size ranges, on demand. Each request for partitions
 * makes a fresh queue that starts at index 0. The enumerators of one queue draw on its atomic
 * counter, so they divide the ranges among themselves instead of each walking all of them.
 */
#include "query/RangePartitioner.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Mora::Linq {
namespace {

using KeyedRange = RangePartitioner::KeyedElement;

/// More than one, so that a worker that finishes early can relieve the others.
constexpr int kRangesPerProcessor = 4;

/// The ranges of one parallel loop.
class RangeQueue final : public Enumerable<KeyedRange>, public std::enable_shared_from_this<RangeQueue> {
public:
    RangeQueue(int length, int rangeSize) : _length(length), _rangeSize(rangeSize) {}

    std::shared_ptr<Enumerator<KeyedRange>> GetEnumerator() override;

    std::optional<KeyedRange> Take() {
        // Relaxed order is enough: the increment alone makes keys unique, and the other fields are
        // const.
        const std::int64_t key = _nextKey.fetch_add(1, std::memory_order_relaxed);
        // With length 10 and size 4 the last key is 9 / 4 = 2, and the ranges are [0, 4), [4, 8)
        // and [8, 10).
        if (key > (_length - 1) / _rangeSize) {
            return std::nullopt;
        }
        const std::int64_t first = key * _rangeSize;
        // In 64 bits the sum can pass the largest int before it is cut to the length.
        const std::int64_t last = std::min(first + _rangeSize, _length);
        return KeyedRange(key, {static_cast<int>(first), static_cast<int>(last)});
    }

private:
    const std::int64_t _length;
    const std::int64_t _rangeSize;
    std::atomic<std::int64_t> _nextKey = 0;
};

class Partition final : public Detail::CopyingEnumerator<KeyedRange> {
public:
    explicit Partition(std::shared_ptr<RangeQueue> queue) : _queue(std::move(queue)) {}

    bool MoveNext() override {
        const std::optional<KeyedRange> range = _queue->Take();
        if (range) {
            SetCurrent(*range);
        }
        return range.has_value();
    }

private:
    std::shared_ptr<RangeQueue> _queue;
};

std::shared_ptr<Enumerator<KeyedRange>> RangeQueue::GetEnumerator() {
    // Needs a queue owned by a `shared_ptr`; each partition then keeps it alive.
    return std::make_shared<Partition>(shared_from_this());
}

}

int ProcessorCount() {
    // `hardware_concurrency` may return 0, which would make the default range size divide by zero.
    static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return count;
}

RangePartitioner::RangePartitioner(int length, std::optional<int> rangeSize)
    : OrderablePartitioner({.orderedInEachPartition = true, .normalized = true}), _length(length),
      _rangeSize(rangeSize.value_or(std::max(1, length / (ProcessorCount() * kRangesPerProcessor)))) {
    if (_length < 1) {
        throw ArgumentOutOfRangeError("length");
    }
    if (_rangeSize < 1) {
        throw ArgumentOutOfRangeError("rangeSize");
    }
}

RangePartitioner::Partitions RangePartitioner::GetOrderablePartitions(int partitionCount) const {
    if (partitionCount < 1) {
        throw ArgumentOutOfRangeError("partitionCount");
    }
    // Taken once, outside the lambda: a sequence per partition would hand out every range
    // repeatedly.
    const Sequence<KeyedRange> ranges = GetOrderableDynamicPartitions();
    Partitions partitions(static_cast<std::size_t>(partitionCount));
    std::ranges::generate(partitions, [&] { return ranges.GetEnumerator(); });
    return partitions;
}

Sequence<KeyedRange> RangePartitioner::GetOrderableDynamicPartitions() const {
    return Sequence<KeyedRange>(std::make_shared<RangeQueue>(_length, _rangeSize));
}

}
